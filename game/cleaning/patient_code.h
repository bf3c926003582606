#pragma once
// A figure shown hurt while the dirt around it lies, and healed once it is washed away.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class PatientCode : public engine::Component {
 public:
  engine::ObjectRef _injured;
  engine::ObjectRef _revoveried;

  static void Describe(engine::Fields<PatientCode>& fields);
  void OnRecovery();
};

}  // namespace washday
