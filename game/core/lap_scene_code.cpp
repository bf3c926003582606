/*
 * Reads the completed lap count once, in Awake, and turns it into two pictures and three captions;
 * from then on Update only turns the aura. Image, text and aura references that are not set are
 * skipped. Play leaves for "game", and UpdateUi calls it itself when the lap is past the last
 * shown one.
 */
#include "game/core/lap_scene_code.h"

#include "engine/core/log.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/boot_scene.h"
#include "game/core/main_code.h"

namespace washday::InGame {

void LapSceneCode::Describe(engine::Fields<LapSceneCode>& fields) {
  fields.Field("_rewardImage", &LapSceneCode::_rewardImage)
      .Field("_nextRewardImage", &LapSceneCode::_nextRewardImage)
      .Field("_titleText", &LapSceneCode::_titleText)
      .Field("_getBonusText", &LapSceneCode::_getBonusText)
      .Field("_nextBonusText", &LapSceneCode::_nextBonusText)
      .Field("_rewards", &LapSceneCode::_rewards)
      .Field("_nextRewards", &LapSceneCode::_nextRewards)
      .Field("_aura", &LapSceneCode::_aura)
      .Method("Play", &LapSceneCode::Play);
}

void LapSceneCode::Awake() {
  mainCode = BootScene::MainCodeOrBoot(*this);
  if (mainCode) UpdateUi();
}

void LapSceneCode::Update() {
  if (_aura) _aura->transform().Rotate({0.0f, 0.0f, AURA_DEGREES_PER_SECOND * world().time().deltaTime});
}

void LapSceneCode::Play() { world().scenes().LoadScene("game"); }

void LapSceneCode::UpdateUi() {
  const int lap = mainCode->data_lap_count;
  if (lap > LAST_SHOWN_LAP) {
    Play();
    return;
  }
  ShowPicture(_rewardImage, _rewards, lap);
  // The same lap indexes both lists, so _nextRewards has to be filled one lap ahead: after lap 2
  // its entry 1 is shown as the bonus of lap 3.
  ShowPicture(_nextRewardImage, _nextRewards, lap);
  SetCaption(_titleText, "Lap{0} Complete", lap);
  SetCaption(_getBonusText, "Lap{0} Bonus GET", lap);
  SetCaption(_nextBonusText, "Lap{0} Bonus >> ", lap + 1);
}

std::string LapSceneCode::Caption(const std::string& pattern, int number) {
  std::string text = pattern;
  // Only the first "{0}" is replaced, and a pattern without one comes back unchanged.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

void LapSceneCode::ShowPicture(const engine::Ref<engine::UiImage>& image, const std::vector<engine::AssetRef>& pictures,
                               int lap) {
  if (!image) return;
  // Laps count from 1 but the list from 0. Lap 0, or a list that is too short, keeps the sprite
  // already there.
  if (lap < 1 || lap > static_cast<int>(pictures.size())) {
    engine::Log::Warning("lap scene has no picture for lap " + std::to_string(lap) + " on \"" + image->object().name() +
                         "\"");
    return;
  }
  image->sprite = pictures[static_cast<size_t>(lap - 1)];
}

void LapSceneCode::SetCaption(const engine::Ref<engine::UiText>& label, const std::string& pattern, int number) {
  if (label) label->text = Caption(pattern, number);
}

}  // namespace washday::InGame
