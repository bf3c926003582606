#pragma once
// The lap-complete scene: shows the bonus just earned and the next one with their
// captions, spins the aura behind the reward, and goes on to "game". After the
// fifth lap there is nothing more to show and "game" follows at once.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/prefabs.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace washday {

class MainCode;

namespace InGame {

class LapSceneCode : public engine::Component {
 public:
  static constexpr int LAST_SHOWN_LAP = 5;
  static constexpr float AURA_DEGREES_PER_SECOND = -60.0f;  // clockwise on screen

  engine::Ref<engine::UiImage> _rewardImage;
  engine::Ref<engine::UiImage> _nextRewardImage;
  engine::Ref<engine::UiText> _titleText;
  engine::Ref<engine::UiText> _getBonusText;
  engine::Ref<engine::UiText> _nextBonusText;
  std::vector<engine::AssetRef> _rewards;  // one picture per lap 1 … 5
  std::vector<engine::AssetRef> _nextRewards;
  engine::ObjectRef _aura;
  engine::Ref<MainCode> mainCode;

  static void Describe(engine::Fields<LapSceneCode>& fields);

  void Awake() override;
  void Update() override;

  // Loads "game"; the continue button calls it.
  void Play();
  // Fills the pictures and captions for the lap just completed.
  void UpdateUi();

  // The caption pattern with the number in place of "{0}".
  static std::string Caption(const std::string& pattern, int number);

 private:
  void ShowPicture(const engine::Ref<engine::UiImage>& image, const std::vector<engine::AssetRef>& pictures, int lap);
  static void SetCaption(const engine::Ref<engine::UiText>& label, const std::string& pattern, int number);
};

}  // namespace InGame
}  // namespace washday
