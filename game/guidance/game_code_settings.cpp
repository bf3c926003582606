// The settings panel of GameCode: the window with the sound and vibration switches,
// the privacy-policy link, the close button and, in debug builds, the debug buttons.
// Each switch is a pair of buttons of which one shows: the on-button turns the
// setting off, the off-button turns it on. Choices are saved and apply at once.
#include "engine/platform/app_settings.h"
#include "engine/platform/url_opener.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

constexpr int DEBUG_BUTTON_COUNT = 6;

// Shows one button of a switch pair and hides the other.
void ShowPair(const engine::ObjectRef& on, const engine::ObjectRef& off, bool showOn) {
  if (on) on->SetActive(showOn);
  if (off) off->SetActive(!showOn);
}

}  // namespace

void GameCode::PushedButtonConfig() {
  if (state != STATE_PLAY) return;
  MainCode& m = main();
  ShowPair(objectUIButtonSoundOn, objectUIButtonSoundOff, m.data_volume == 1.0f);
  ShowPair(objectUIButtonVibOn, objectUIButtonVibOff, m.data_vib == 1);
  if (objectUIWindowConfig) {
    const bool debug = data().USE_DEBUG == 1;
    for (int i = 0; i < DEBUG_BUTTON_COUNT; ++i) {
      if (engine::Object* button = objectUIWindowConfig->FindChild("ButtonDebug" + std::to_string(i))) {
        button->SetActive(debug);
      }
    }
    objectUIWindowConfig->SetActive(true);
  }
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

void GameCode::pushedButtonSound(bool flag) {
  MainCode& m = main();
  ShowPair(objectUIButtonSoundOn, objectUIButtonSoundOff, !flag);
  m.data_volume = flag ? 0.0f : 1.0f;
  if (!flag) m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
  m.SaveData();
  // Sources mix at their volume of the frame, so the clicks above follow the new setting.
  m.soundCode->SetBGMVolume(m.data_volume);
  m.soundCode->SetSEVolume(m.data_volume);
}

void GameCode::pushedButtonVib(bool flag) {
  MainCode& m = main();
  ShowPair(objectUIButtonVibOn, objectUIButtonVibOff, !flag);
  m.data_vib = flag ? 0 : 1;
  if (!flag) {
    m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
    m.utilityCode->PlayVib(m.data_vib);
  }
  m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
  m.SaveData();
}

void GameCode::PushedButtonConfigClose() {
  if (state != STATE_PLAY) return;
  if (objectUIWindowConfig) objectUIWindowConfig->SetActive(false);
  main().utilityCode->PlayVib(main().data_vib);
  main().soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

void GameCode::PushedButtonPP() {
  if (state != STATE_PLAY) return;
  if (auto* opener = services::ServiceDirectory::Require<engine::UrlOpener>("the URL opener")) {
    opener->Open(PrivacyPolicyUrl());
  }
  main().utilityCode->PlayVib(main().data_vib);
  main().soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

std::string GameCode::PrivacyPolicyUrl() {
  return "https://" + engine::AppSettings().GetString("privacy.host") + "/privacy/";
}

}  // namespace washday
