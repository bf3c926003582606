// The settings panel of the shipped game scene, pressed through the pointer: the
// switches change the saved choices and the volumes at once, the window shows the
// saved choices again after a restart, and the buttons that need play wait for it.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/sound_code.h"
#include "game/services/vibration.h"
#include "tests/game/guidance/shipped_game.h"

namespace washday::test {
namespace {

constexpr const char* kButton = "Canvas/ButtonConfig";
constexpr const char* kWindow = "Canvas/WindowConfig";
constexpr const char* kSoundOn = "Canvas/WindowConfig/Sound/On";
constexpr const char* kSoundOff = "Canvas/WindowConfig/Sound/Off";
constexpr const char* kVibOn = "Canvas/WindowConfig/Vibration/On";
constexpr const char* kVibOff = "Canvas/WindowConfig/Vibration/Off";

class CountingVibration : public services::Vibration {
 public:
  void Vibrate(int) override { ++pulses; }
  int pulses = 0;
};

class SettingsPanel : public ShippedGame {
 protected:
  SettingsPanel() { services::SetAppVibration(&vibration); }
  ~SettingsPanel() override { services::SetAppVibration(nullptr); }

  SoundCode& sound() { return *world().FindObjectOfType<SoundCode>(); }
  // The volumes of the music and of every pooled effect source.
  std::vector<float> Volumes() {
    std::vector<float> volumes{sound().objectAudioBGM->GetComponent<engine::AudioSource>()->volume};
    for (const auto& source : sound().audioSources) volumes.push_back(source->volume);
    return volumes;
  }
  // Taps, then lets the vibration's cool-down pass so the next tap can vibrate.
  void TapAndSettle(const std::string& path) {
    Tap(path);
    Frames(5);
  }

  CountingVibration vibration;
};

TEST_F(SettingsPanel, SwitchesChangeTheSavedChoicesAndTheVolumesAtOnce) {
  ASSERT_TRUE(Boot());
  Frames(90);  // the washer takes in what lies in its reach at the start, with its sounds
  EXPECT_FALSE(Shown(kWindow));
  TapAndSettle(kButton);
  ASSERT_TRUE(Shown(kWindow)) << "the settings button opens the window";
  EXPECT_TRUE(Shown(kSoundOn) && !Shown(kSoundOff) && Shown(kVibOff) && !Shown(kVibOn))
      << "a fresh game: sound on, vibration off";

  struct Press {
    const char* button;
    float volume;
    int vib;
    const char* shownAfter;
    int clicks;
    int pulses;
  };
  // Turning vibration on gives one pulse as feedback, turning it off none; turning
  // the sound on clicks twice, off once.
  const Press presses[] = {
      {kSoundOn, 0.0f, 0, kSoundOff, 1, 0}, {kVibOff, 0.0f, 1, kVibOn, 2, 1},     {kSoundOff, 1.0f, 1, kSoundOn, 2, 1},
      {kVibOn, 1.0f, 0, kVibOff, 1, 0},     {kSoundOn, 0.0f, 0, kSoundOff, 1, 0},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.button);
    const int clicksBefore = sound().se_count;
    const int pulsesBefore = vibration.pulses;
    TapAndSettle(press.button);
    EXPECT_EQ(main().data_volume, press.volume);
    EXPECT_EQ(main().data_vib, press.vib);
    EXPECT_TRUE(Shown(press.shownAfter));
    EXPECT_FALSE(Shown(press.button));
    EXPECT_EQ((sound().se_count - clicksBefore + 6) % 6, press.clicks);
    EXPECT_EQ(vibration.pulses - pulsesBefore, press.pulses);
    const std::vector<float> volumes = Volumes();
    EXPECT_FLOAT_EQ(volumes[0], press.volume * 0.5f) << "music plays at half the effect volume";
    for (size_t i = 1; i < volumes.size(); ++i) EXPECT_FLOAT_EQ(volumes[i], press.volume) << "effect source " << i;
  }
  TapAndSettle("Canvas/WindowConfig/ButtonClose");
  EXPECT_FALSE(Shown(kWindow));
}

TEST_F(SettingsPanel, SavedChoicesSurviveARestartAndTheWindowShowsThem) {
  ASSERT_TRUE(Boot());
  TapAndSettle(kButton);
  TapAndSettle(kSoundOn);
  TapAndSettle(kVibOff);
  app->world().SendApplicationQuit();
  app.reset();

  ASSERT_TRUE(Boot());
  EXPECT_EQ(main().data_volume, 0.0f);
  EXPECT_EQ(main().data_vib, 1);
  for (float volume : Volumes()) EXPECT_EQ(volume, 0.0f) << "the saved silence is applied at start";
  TapAndSettle(kButton);
  EXPECT_TRUE(Shown(kSoundOff) && !Shown(kSoundOn) && Shown(kVibOn) && !Shown(kVibOff));
}

TEST_F(SettingsPanel, DebugButtonsShowOnlyInDebugBuilds) {
  ASSERT_TRUE(Boot());
  for (const int useDebug : {1, 0, 2}) {
    SCOPED_TRACE(useDebug);
    main().dataCode->USE_DEBUG = useDebug;
    TapAndSettle(kButton);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Shown("Canvas/WindowConfig/ButtonDebug" + std::to_string(i)), useDebug == 1) << i;
    }
    TapAndSettle("Canvas/WindowConfig/ButtonClose");
  }
}

TEST_F(SettingsPanel, PrivacyLinkOpensThePolicyPageOfTheSettingsHost) {
  CommandLine options;
  options.setValues = {{"privacy.host", "policies.example.org"}};
  ASSERT_TRUE(Boot(options));
  std::vector<std::string> lines;
  const int listener =
      engine::Log::AddListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  TapAndSettle(kButton);
  TapAndSettle("Canvas/WindowConfig/ButtonPP");
  engine::Log::RemoveListener(listener);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "open url: https://policies.example.org/privacy/"), lines.end());
}

TEST_F(SettingsPanel, ButtonsThatNeedPlayWaitDuringTheFadeWhileSwitchesStillWork) {
  ASSERT_TRUE(Boot());
  TapAndSettle(kButton);
  game->state = GameCode::STATE_FADE;
  game->timer = 0.0f;  // the fade stands still: no scene change during this test
  TapAndSettle("Canvas/WindowConfig/ButtonClose");
  EXPECT_TRUE(Shown(kWindow)) << "closing waits for play";
  TapAndSettle(kSoundOn);
  EXPECT_EQ(main().data_volume, 0.0f) << "the switches work in any state";
  game->state = GameCode::STATE_PLAY;
  TapAndSettle("Canvas/WindowConfig/ButtonClose");
  game->state = GameCode::STATE_FADE;
  TapAndSettle(kButton);
  EXPECT_FALSE(Shown(kWindow)) << "the settings button waits for play";
}

}  // namespace
}  // namespace washday::test
