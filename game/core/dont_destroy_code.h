#pragma once
// Keeps its object, with the whole tree it belongs to, alive across every later
// scene load. The long-lived objects of the boot scene carry it.
#include "engine/data/component_registry.h"

namespace washday {

class DontDestroyCode : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace washday
