// The start-up decision against the level server's tracking reply: what is stored,
// whether the dialog shows, and how the six services are switched.
#include <gmock/gmock.h>

#include "engine/ui/ui_text.h"
#include "game/consent/app_launcher.h"
#include "game/consent/default_dialog.h"
#include "game/consent/engine_analytics_privacy_tracking_tool.h"
#include "game/consent/facebook_privacy_tracking_tool.h"
#include "game/consent/firebase_analytics_privacy_tracking_tool.h"
#include "game/consent/game_analytics_privacy_tracking_tool.h"
#include "game/consent/max_privacy_tracking_tool.h"
#include "game/consent/tenjin_privacy_tracking_tool.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/scoped_environment.h"
#include "tests/game/consent/consent_world.h"

namespace washday::test {
namespace {

using orv::orvl::PrivacyTrackingConsent;
using ::testing::HasSubstr;

// Runs the start-up decision from the server's reply to the stored answer and the state of six
// services. A test first calls ServeTracking or TrackingRefused, which set the tracking host, and
// then Decide or DecideUntilDialog, which build a controller from the settings and run its routine
// on the host object. The store outlives the controllers, so a second decision in the same test
// acts as the next start of the app. Tests of the dialog keep the controller and a shared finished
// flag while the routine waits for a button.
class Consent : public ConsentWorld {
 protected:
  std::shared_ptr<PrivacyTrackingConsent> MakeController() {
    PrivacyTrackingConsent::Tools tools;
    tools.push_back(std::make_unique<FacebookPrivacyTrackingTool>());
    tools.push_back(std::make_unique<GameAnalyticsPrivacyTrackingTool>());
    tools.push_back(std::make_unique<TenjinPrivacyTrackingTool>());
    tools.push_back(std::make_unique<MaxPrivacyTrackingTool>());
    tools.push_back(std::make_unique<EngineAnalyticsPrivacyTrackingTool>());
    tools.push_back(std::make_unique<FirebaseAnalyticsPrivacyTrackingTool>());
    // The developer info is taken from the settings at this moment, so changes to the settings,
    // such as the tracking host, have to come before this call.
    return PrivacyTrackingConsent::Create(std::move(tools),
                                          orv::ptt::PrivacyTrackingDeveloperInfo::FromSettings(engine::AppSettings()),
                                          engine::PrefabRef{"consent/ConsentDialog"});
  }
  // Runs the launcher's decision (the dialog allowed, opt-in by default) to its end.
  bool Decide(bool hasDefault = false) {
    // The local pointer holds the controller until RunToEnd returns, so it outlives a routine that
    // finishes within the frame bound.
    auto controller = MakeController();
    return RunToEnd(controller->Initialize(hasDefault, true));
  }
  // Starts the decision and runs frames until the dialog is on screen.
  DefaultDialog* DecideUntilDialog(std::shared_ptr<PrivacyTrackingConsent>& controller,
                                   std::shared_ptr<bool> finished) {
    // The controller goes out through the reference, so the caller's pointer keeps it while the
    // routine still waits on the dialog.
    controller = MakeController();
    host->StartRoutine(WaitFor(controller->Initialize(false, true), finished));
    // The result is not needed: if no dialog came within the bound, the search below returns null,
    // which the callers test for.
    FramesUntil([this] { return world.FindObjectOfType<DefaultDialog>() != nullptr; });
    return world.FindObjectOfType<DefaultDialog>();
  }
  // Both parameters are taken by value because a coroutine outlives the call that starts it. The
  // shared flag stays valid even if the test body ends while the routine still waits, as happens
  // in tests that press no button.
  static engine::Routine WaitFor(engine::Routine routine, std::shared_ptr<bool> finished) {
    co_await routine;
    *finished = true;
  }

  // Whether each service is switched for tracking, in the launcher's order of tools.
  std::vector<bool> ServicesTracking() {
    // A service with two switches counts as tracking when both allow it. The order matches the
    // tools in MakeController, so the index of a differing element names the service.
    return {!services.socialNetwork().limitedDataUse() && services.socialNetwork().autoLogAppEventsEnabled(),
            services.gameAnalytics().IsEventSubmissionEnabled() && services.gameAnalytics().IsInitialized(),
            services.attribution().Instance("9AQ1OD2JECJ5KPK6UUZA27159KE5K06I").optedIn(),
            adMediation.HasUserConsent() && !adMediation.IsDoNotSell(),
            services.engineAnalytics().enabled() && !services.engineAnalytics().limitUserTracking(),
            services.mobileAnalytics().collectionEnabled()};
  }
  // Six is the number of entries ServicesTracking returns; a service added there needs this count
  // raised too, or the vectors differ in size and never compare equal.
  static std::vector<bool> All(bool on) { return std::vector<bool>(6, on); }
};

struct ReplyCase {
  const char* name;
  std::vector<std::string> serverOptions;  // empty name list: refused
  bool refused;
  StoredAnswer stored;  // after the decision, from a fresh install
};

// Consent already derives from the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second copy of that base.
class ReplyWithoutDialog : public Consent, public ::testing::WithParamInterface<ReplyCase> {};

// Replies that show no dialog: the default (opt in) is stored and applied; only a reply
// that carries a message marks the question as answered.
TEST_P(ReplyWithoutDialog, StoresTheDefaultAndOptsEveryServiceIn) {
  const ReplyCase& reply = GetParam();
  // For a refused case the server options are not used.
  reply.refused ? TrackingRefused() : ServeTracking(reply.serverOptions);
  ASSERT_TRUE(Decide()) << "the decision never finished";
  EXPECT_EQ(Stored(), reply.stored);
  EXPECT_EQ(world.FindObjectOfType<DefaultDialog>(), nullptr);
  EXPECT_EQ(ServicesTracking(), All(true));
}

// The ten cases expect the same result: tracking is stored as 1 and the dialog-shown key stays
// unwritten. CutShort and PastTheTimeOut do offer the text "Allow?", so a reply that was cut or
// came too late would bring up the dialog if it were used.
INSTANTIATE_TEST_SUITE_P(
    TrackingReplies, ReplyWithoutDialog,
    ::testing::Values(ReplyCase{"EmptyMessage", {"--tracking-message", ""}, false, {1, -1}},
                      ReplyCase{"BlankMessage", {"--tracking-message", " \t\n "}, false, {1, -1}},
                      ReplyCase{"NoMessageMember", {"--tracking-body", R"({"country_code":"JP"})"}, false, {1, -1}},
                      ReplyCase{"MessageNotAString", {"--tracking-body", R"({"message":7})"}, false, {1, -1}},
                      ReplyCase{"Garbage", {"--tracking-body", "<html>oops</html>"}, false, {1, -1}},
                      ReplyCase{"JsonArray", {"--tracking-body", R"(["message"])"}, false, {1, -1}},
                      ReplyCase{"CutShort", {"--tracking-message", "Allow?", "--truncate", "5"}, false, {1, -1}},
                      ReplyCase{"ServerError", {"--status", "503"}, false, {1, -1}},
                      ReplyCase{
                          "PastTheTimeOut", {"--delay-ms", "4500", "--tracking-message", "Allow?"}, false, {1, -1}},
                      ReplyCase{"Refused", {}, true, {1, -1}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Consent, AMessageMetWithADefaultIsNotAskedAgain) {
  ServeTracking({"--tracking-message", "May we track you?"});
  // With a default given, the message brings up no dialog, yet the dialog-shown key is written as
  // 1. That is the difference from the replies without a message, which leave it at -1.
  ASSERT_TRUE(Decide(/*hasDefault=*/true));
  EXPECT_EQ(Stored(), (StoredAnswer{1, 1}));
  EXPECT_EQ(world.FindObjectOfType<DefaultDialog>(), nullptr);
}

TEST_F(Consent, AFailedRequestAsksTheServerAgainAtTheNextStart) {
  TrackingRefused();
  ASSERT_TRUE(Decide());
  // This replaces the stopped server and sets a new port, which the next controller picks up. The
  // failed decision stored tracking as 1 but no dialog-shown mark, and it is the missing mark that
  // lets the question be asked.
  ServeTracking({"--tracking-message", "Now we ask"});
  auto finished = std::make_shared<bool>(false);
  std::shared_ptr<PrivacyTrackingConsent> controller;
  EXPECT_NE(DecideUntilDialog(controller, finished), nullptr);
}

TEST_F(Consent, TheDialogShowsTheDeveloperAndItsLinksInTheServersText) {
  // The name stands at both ends of the text to show that repeated placeholders are filled, and
  // the links come in the opposite order to the developer info's fields.
  ServeTracking({"--tracking-message", "%D_NAME% asks you. Terms: %T_LINK% Policy: %P_LINK% (%D_NAME%)"});
  auto finished = std::make_shared<bool>(false);
  std::shared_ptr<PrivacyTrackingConsent> controller;
  DefaultDialog* dialog = DecideUntilDialog(controller, finished);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_messageText->text,
            "Washday Works asks you. Terms: https://washday.example/terms/ Policy: https://washday.example/privacy/ "
            "(Washday Works)");
  EXPECT_THAT(dialog->_developerText->text, HasSubstr("<b>Washday Works</b>"));
  EXPECT_THAT(dialog->_developerText->text, HasSubstr("<link=https://washday.example/terms/>"));
  EXPECT_THAT(dialog->_developerText->text, HasSubstr("<link=https://washday.example/privacy/>"));
  // Thirty frames are one second of game time.
  Frames(30);
  EXPECT_FALSE(*finished) << "the decision goes on before a button is pressed";
  // While the dialog waits, not even the default has been stored.
  EXPECT_EQ(Stored(), (StoredAnswer{-1, -1}));
}

// The expected store content and the state expected of the six services alike after the button is
// pressed.
struct ButtonCase {
  const char* name;
  const char* button;  // path below the dialog
  StoredAnswer stored;
  bool tracking;
};

class DialogButton : public Consent, public ::testing::WithParamInterface<ButtonCase> {};

// Each button, pressed through its binding in the dialog's template, stores its answer
// and switches every service; the next start shows no dialog and asks no server.
TEST_P(DialogButton, StoresItsAnswerAndSwitchesEveryService) {
  ServeTracking({"--tracking-message", "May we track you?"});
  auto finished = std::make_shared<bool>(false);
  std::shared_ptr<PrivacyTrackingConsent> controller;
  DefaultDialog* dialog = DecideUntilDialog(controller, finished);
  ASSERT_NE(dialog, nullptr);
  engine::Object* button = world.Find(std::string("ConsentDialog/Panel/") + GetParam().button);
  ASSERT_NE(button, nullptr);
  // Invoking onClick goes through the binding in the template, so a button bound to the wrong
  // method, or to none, fails the test.
  button->GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(FramesUntil([finished] { return *finished; }));
  EXPECT_EQ(Stored(), GetParam().stored);
  EXPECT_EQ(ServicesTracking(), All(GetParam().tracking));

  // With the server gone, a request would fail and leave a "tracking server" line in the log,
  // which is what the check below looks for.
  server->Stop();
  engine::test::LogCapture log;
  ASSERT_TRUE(Decide());
  EXPECT_FALSE(log.Contains("tracking server")) << "a stored answer sends no request";
  // The answered dialog is still found in the world, so the expected count is one and not zero.
  EXPECT_EQ(world.FindObjectsOfType<DefaultDialog>().size(), 1u) << "no second dialog";
  EXPECT_EQ(ServicesTracking(), All(GetParam().tracking));
}

// Both buttons set the dialog-shown mark to 1; they differ in the tracking value, 1 for agree and
// 0 for disagree.
INSTANTIATE_TEST_SUITE_P(Buttons, DialogButton,
                         ::testing::Values(ButtonCase{"Agree", "ButtonAgree", {1, 1}, true},
                                           ButtonCase{"Disagree", "ButtonDisagree", {0, 1}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct CaptionCase {
  const char* lang;
  const char* disagree;
  const char* agree;
};

class DialogCaptions : public Consent, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(DialogCaptions, FollowTheSystemLanguage) {
  engine::test::ScopedEnvironment environment;
  // LC_ALL and LC_MESSAGES take precedence over LANG, so they are cleared to let the case's
  // language decide. This has to happen before the dialog is created, as its captions are checked
  // right after it appears.
  environment.Set("LC_ALL", nullptr);
  environment.Set("LC_MESSAGES", nullptr);
  environment.Set("LANG", GetParam().lang);
  ServeTracking({"--tracking-message", "May we track you?"});
  auto finished = std::make_shared<bool>(false);
  std::shared_ptr<PrivacyTrackingConsent> controller;
  DefaultDialog* dialog = DecideUntilDialog(controller, finished);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_disagreeText->text, GetParam().disagree);
  EXPECT_EQ(dialog->_agreeText->text, GetParam().agree);
}

// French stands for a language without captions of its own and gets the English ones.
INSTANTIATE_TEST_SUITE_P(Languages, DialogCaptions,
                         ::testing::Values(CaptionCase{"ja_JP.UTF-8", "同意しない", "同意する"},
                                           CaptionCase{"en_US.UTF-8", "Disagree", "Agree"},
                                           CaptionCase{"fr_FR.UTF-8", "Disagree", "Agree"}));

TEST_F(Consent, AStoredAnswerIsAppliedWithoutWritingItAgain) {
  store->SetInt(orv::ptt::PrivacyTrackingConsentPrefs::TrackingKey(), 0);
  store->SetInt(orv::ptt::PrivacyTrackingConsentPrefs::DialogShownKey(), 1);
  // The two writes above are committed so that the count of pending writes starts at zero; a write
  // made by the decision would then show up in the check below.
  store->CommitPending();
  TrackingRefused();
  engine::test::LogCapture log;
  ASSERT_TRUE(Decide());
  EXPECT_FALSE(log.Contains("tracking server"));
  EXPECT_EQ(store->PendingCount(), 0u);
  EXPECT_EQ(ServicesTracking(), All(false));
}

TEST_F(Consent, TheMobileAnalyticsServiceIsLeftAloneWhenItsDependenciesAreMissing) {
  engine::AppSettings().Set("mobile_analytics.dependency_status", "unavailable_missing");
  // A second set of services is built after the setting is changed, because the fixture's own set
  // was constructed before the test body ran.
  services::LocalServices missing(engine::AppSettings());
  store->SetInt(orv::ptt::PrivacyTrackingConsentPrefs::TrackingKey(), 0);
  store->SetInt(orv::ptt::PrivacyTrackingConsentPrefs::DialogShownKey(), 1);
  world.AddSystem(missing);
  ASSERT_TRUE(Decide());
  EXPECT_TRUE(missing.mobileAnalytics().collectionEnabled()) << "untouched: still at the service's own default";
  // This service did receive the stored 0, which shows that the tools ran and that the mobile
  // analytics alone was passed over.
  EXPECT_FALSE(missing.gameAnalytics().IsEventSubmissionEnabled());
  // missing is a local object and the world lives on in the fixture, so it must leave the world
  // before it is destroyed.
  world.RemoveSystem(missing);
}

}  // namespace
}  // namespace washday::test
