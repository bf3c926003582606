// The tracking toggle as the shipped settings window holds it: hidden until the user has
// answered, then showing the answer, flipping it and every service on a tap, and
// standing clear of the window's other switches.
#include <gmock/gmock.h>

#include "game/consent/game_analytics_privacy_tracking_tool.h"
#include "game/consent/privacy_tracking_consent/privacy_tracking_consent.h"
#include "game/consent/privacy_tracking_consent_prefs/privacy_tracking_consent_prefs.h"
#include "game/services/game_analytics.h"
#include "game/services/service_directory.h"
#include "tests/game/guidance/shipped_game.h"

namespace washday::test {
namespace {

using orv::orvl::PrivacyTrackingConsent;
using orv::ptt::PrivacyTrackingConsentPrefs;

// Drives the tracking toggle inside the booted game, through taps on the real window rather than
// calls to the button. A test boots the game, stores an answer and creates the controller if it
// needs them, and then opens the settings window with a tap. The result is read from three places:
// which picture is shown, the stored preference and the game analytics service found in the
// directory. Apart compares the screen boxes of two elements to show that the toggle covers none
// of its neighbours.
class TrackingToggleInGame : public ShippedGame {
 protected:
  // The static controller would otherwise carry over into the next test. This body runs before the
  // base destructor, so the controller goes while the game still stands.
  ~TrackingToggleInGame() override { PrivacyTrackingConsent::Controller.reset(); }

  void MakeController() {
    PrivacyTrackingConsent::Tools tools;
    tools.push_back(std::make_unique<GameAnalyticsPrivacyTrackingTool>());
    PrivacyTrackingConsent::Create(std::move(tools), {}, {});
  }
  // Two boxes overlap when, on both axes, each begins before the other ends. The comparison is
  // strict, so boxes that merely touch are apart: with x from 0 to 10 and from 10 to 20, 10 < 10
  // is false.
  bool Apart(const std::string& a, const std::string& b) {
    // The layout must be up to date before the corners are read.
    LayOut();
    const auto box = [this](const std::string& path) {
      engine::Object* element = world().Find(path);
      EXPECT_NE(element, nullptr) << path << " is not shown";
      // The failure is already recorded above; an empty box is returned so that the null element
      // is not dereferenced.
      if (!element) return std::pair{glm::vec2(0.0f), glm::vec2(0.0f)};
      const auto corners = element->GetComponent<engine::UiRect>()->ScreenCorners();
      // Taking the minimum and maximum over the corners gives an upright box whatever order they
      // come in.
      glm::vec2 low = corners[0], high = corners[0];
      for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
      }
      return std::pair{low, high};
    };
    const auto [lowA, highA] = box(a);
    const auto [lowB, highB] = box(b);
    return !(glm::all(glm::lessThan(lowA, highB)) && glm::all(glm::lessThan(lowB, highA)));
  }
};

TEST_F(TrackingToggleInGame, IsHiddenOnAFreshInstall) {
  ASSERT_TRUE(Boot());
  Tap("Canvas/ButtonConfig");
  ASSERT_TRUE(Shown("Canvas/WindowConfig"));
  EXPECT_FALSE(Shown("Canvas/WindowConfig/Tracking"));
}

TEST_F(TrackingToggleInGame, ShowsTheAnswerAndATapFlipsItAndTheServices) {
  ASSERT_TRUE(Boot());
  PrivacyTrackingConsentPrefs::ApproveTracking();
  PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  MakeController();
  Tap("Canvas/ButtonConfig");
  ASSERT_TRUE(Shown("Canvas/WindowConfig/Tracking/On"));
  EXPECT_FALSE(Shown("Canvas/WindowConfig/Tracking/Off"));
  // Both the picture and the caption of the toggle are checked against four neighbours, eight
  // pairs in total.
  for (const char* other : {"Canvas/WindowConfig/Vibration/Caption", "Canvas/WindowConfig/ButtonPP",
                            "Canvas/WindowConfig/Sound/Caption", "Canvas/WindowConfig/DebugCaption"}) {
    EXPECT_TRUE(Apart("Canvas/WindowConfig/Tracking/On", other)) << other;
    EXPECT_TRUE(Apart("Canvas/WindowConfig/Tracking/Caption", other)) << other;
  }

  // The tap hides On and shows Off, so the second tap below has to aim at Off.
  Tap("Canvas/WindowConfig/Tracking/On");
  EXPECT_FALSE(PrivacyTrackingConsentPrefs::TrackingApproved());
  EXPECT_FALSE(services::ServiceDirectory::Find<services::GameAnalytics>()->IsEventSubmissionEnabled());
  ASSERT_TRUE(Shown("Canvas/WindowConfig/Tracking/Off"));
  Tap("Canvas/WindowConfig/Tracking/Off");
  EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved());
  EXPECT_TRUE(services::ServiceDirectory::Find<services::GameAnalytics>()->IsEventSubmissionEnabled());
}

}  // namespace
}  // namespace washday::test
