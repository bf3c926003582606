#pragma once
// Moves on to "game" two seconds after its scene's first frame.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class MainCode;

class MoveCode : public engine::Component {
 public:
  static constexpr float MOVE_SECONDS = 2.0f;

  engine::Ref<MainCode> mainCode;

  static void Describe(engine::Fields<MoveCode>& fields);

  void Awake() override;
  void Start() override;

  // Loads "game".
  void InvokeNextScene();
};

}  // namespace washday
