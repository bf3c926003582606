#pragma once
// A stained object that shows its clean look once the dirt on and around it is gone.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class MeshRenderer;
}

namespace washday {

class CoffeeCode : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> _defaultRenderer;  // the stained look
  engine::Ref<engine::MeshRenderer> _fixedRenderer;    // the clean look

  static void Describe(engine::Fields<CoffeeCode>& fields);
  void OnClear();
};

}  // namespace washday
