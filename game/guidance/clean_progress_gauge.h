#pragma once
// The day's progress on screen: a bar that fills with the clean share toward the dirt
// mission's target, and a caption with both numbers. It reads the game controller
// every frame and changes nothing.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace washday {

class GameCode;

class CleanProgressGauge : public engine::Component {
 public:
  engine::Ref<GameCode> _gameCode;
  engine::Ref<engine::UiImage> _fill;  // filled horizontally, 0 … 1 of the target
  engine::Ref<engine::UiText> _label;

  static void Describe(engine::Fields<CleanProgressGauge>& fields);
  void Update() override;

  // The caption for a clean share and the mission's target, both in percent.
  static std::string Caption(float share, int target);
  // How full the bar is: the share over the target, at most 1 (full when there is no target).
  static float FillAmount(float share, int target);
};

}  // namespace washday
