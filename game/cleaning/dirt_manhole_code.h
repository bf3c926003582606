#pragma once
// A manhole that spills dirty water until the dirt around it is washed away,
// then shuts its lid.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class ParticleSystem;
}

namespace washday {

class DirtManholeCode : public engine::Component {
 public:
  engine::ObjectRef _openedLid;
  engine::ObjectRef _closedLid;
  engine::Ref<engine::ParticleSystem> _splashEffect;

  static void Describe(engine::Fields<DirtManholeCode>& fields);
  // Shows the lid shut and ends the splashing (the drops in the air fall on).
  void OnCleanArea();
};

}  // namespace washday
