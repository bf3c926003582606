#pragma once
// Keeps a label turned the way the "Billboard Camera" looks, so it faces the screen.
#include "engine/data/component_registry.h"

namespace washday {

class BillboardCode : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace washday
