// The tracking toggle: when it shows, what it shows, and what a click switches.
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "game/consent/approve_tracking_button.h"
#include "game/consent/game_analytics_privacy_tracking_tool.h"
#include "game/consent/tenjin_privacy_tracking_tool.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/game/consent/consent_world.h"

namespace washday::test {
namespace {

using orv::orvl::PrivacyTrackingConsent;
using orv::ptt::PrivacyTrackingConsentPrefs;

class Toggle : public ConsentWorld {
 protected:
  Toggle() {
    engine::Object& root = world.CreateObject("Toggle");
    on = &world.CreateObject("On", &root);
    off = &world.CreateObject("Off", &root);
    button = &world.CreateObject("Button").AddComponent<ApproveTrackingButton>();
    button->_toggleObject = engine::ObjectRef(&root);
    button->_btnOnObject = engine::ObjectRef(on);
    button->_btnOffObject = engine::ObjectRef(off);
    toggle = &root;
  }
  void MakeController() {
    PrivacyTrackingConsent::Tools tools;
    tools.push_back(std::make_unique<GameAnalyticsPrivacyTrackingTool>());
    tools.push_back(std::make_unique<TenjinPrivacyTrackingTool>());
    // The result is dropped because the controller stays reachable through the static Controller,
    // which the base fixture's destructor resets.
    PrivacyTrackingConsent::Create(std::move(tools), {}, {});
  }
  bool AttributionOptedIn() { return services.attribution().Instance("9AQ1OD2JECJ5KPK6UUZA27159KE5K06I").optedIn(); }

  engine::Object* toggle = nullptr;
  engine::Object* on = nullptr;
  engine::Object* off = nullptr;
  ApproveTrackingButton* button = nullptr;
};

TEST_F(Toggle, IsHiddenUntilTheQuestionIsAnswered) {
  Frame();
  EXPECT_FALSE(toggle->activeSelf());
  PrivacyTrackingConsentPrefs::DisapproveTracking();
  PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  // The resume alone makes the button read the answer again, as no frame runs in between.
  world.SendApplicationPause(false);
  EXPECT_TRUE(toggle->activeSelf());
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
}

TEST_F(Toggle, AClickFlipsTheStoredAnswerAndSwitchesEveryServiceAtOnce) {
  PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  MakeController();
  Frame();
  // The tracking key is still unwritten here and shows as on, so the first click stores 0 and the
  // second stores 1.
  ASSERT_TRUE(on->activeSelf());
  button->OnClick();
  EXPECT_EQ(Stored(), (StoredAnswer{0, 1}));
  EXPECT_FALSE(services.gameAnalytics().IsEventSubmissionEnabled());
  EXPECT_FALSE(AttributionOptedIn());
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  button->OnClick();
  EXPECT_EQ(Stored(), (StoredAnswer{1, 1}));
  EXPECT_TRUE(services.gameAnalytics().IsEventSubmissionEnabled());
  EXPECT_TRUE(AttributionOptedIn());
  EXPECT_TRUE(on->activeSelf());
}

TEST_F(Toggle, WithoutAControllerLogsTheErrorAndChangesNothing) {
  PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  Frame();
  engine::test::LogCapture log;
  button->OnClick();
  EXPECT_TRUE(log.Contains("PrivacyTrackingConsent is null"));
  // -1 shows that the click did not even create the tracking key.
  EXPECT_EQ(Stored(), (StoredAnswer{-1, 1}));
  EXPECT_TRUE(on->activeSelf());
}

}  // namespace
}  // namespace washday::test
