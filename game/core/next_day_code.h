#pragma once
// The interlude between two days: shows its scene for a while, then loads "game".
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class MainCode;

class NextDayCode : public engine::Component {
 public:
  engine::Ref<MainCode> mainCode;
  float time = 3.0f;  // seconds before "game" is loaded; the scene may set another

  static void Describe(engine::Fields<NextDayCode>& fields);

  void Awake() override;
  void Start() override;

  // Loads "game".
  void InvokeNextScene();
};

}  // namespace washday
