#pragma once
// A mark shown exactly while the player holds the energy that buys the next power
// level; the power row's limit day is not looked at.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class UiImage;
}

namespace washday {
class GameCode;
}

namespace washday::InGame {

class PowerUpAnnotation : public engine::Component {
 public:
  engine::Ref<engine::UiImage> _annotationImage;
  engine::Ref<GameCode> _gameCode;  // when the scene sets none, the game scene's controller

  static void Describe(engine::Fields<PowerUpAnnotation>& fields);
  void Awake() override;
  void Update() override;
};

}  // namespace washday::InGame
