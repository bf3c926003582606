// The ad mediation stand-in: initialisation, loading with its fill rate, the
// full-screen advert and its endings, and failures provoked from settings.
#include "game/services/local_ad_mediation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/asset_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/game/services/ad_event_log.h"
#include "tests/game/services/ad_mediation_world.h"

namespace washday {
namespace {

using Strings = std::vector<std::string>;

// The debugger test searches its log for this whole text, which must not appear there.
constexpr const char* kUnit = "a1b2c3d4e5f60718";

// The world is a base class, so it is complete before log_ subscribes to its events and still
// there when log_ unsubscribes: members are destroyed before bases.
class LocalAdMediationTest : public ::testing::Test, public test::AdMediationWorld {
 protected:
  explicit LocalAdMediationTest(std::string_view overrides = "{}") : AdMediationWorld(overrides), log_(events()) {}

  // Runs frames until the delayed initialisation is done. A failed ASSERT_TRUE returns from this
  // helper only, and the test body goes on.
  void Initialise() {
    mediation_.SetSdkKey("key");
    mediation_.InitializeSdk();
    ASSERT_TRUE(RunUntil([&] { return mediation_.IsInitialized(); }));
  }
  void Load() {
    Initialise();
    mediation_.LoadRewardedAd(kUnit);
    ASSERT_TRUE(RunUntil([&] { return mediation_.IsRewardedAdReady(kUnit); }));
    // Discards "initialised" and "loaded", so that tests compare only the events that follow the
    // load.
    log_.Clear();
  }
  void LoadAndShow() {
    Load();
    mediation_.ShowRewardedAd(kUnit, "day_end");
    // Events are not raised inside the call, so this frame is what brings "displayed" and
    // "revenue" into the log.
    Frame();  // laid out, displayed
  }
  // Looks the text up on each call and dereferences it unchecked, so an advert must be on screen.
  std::string Countdown() const { return AdvertPart("Panel/Card/Countdown")->GetComponent<engine::UiText>()->text; }

  test::AdEventLog log_;
};

// ---------------------------------------------------------------- initialisation and loading

TEST_F(LocalAdMediationTest, ReportsItselfInitialisedAfterItsDelayAndAgainForEveryLaterCall) {
  mediation_.InitializeSdk();
  EXPECT_FALSE(mediation_.IsInitialized());
  EXPECT_EQ(mediation_.GetSdkConfiguration().countryCode, "");
  // RunFor works in whole frames: 0.05 s takes two of them, about 0.067 s, still short of the 0.1
  // s delay. The next 0.1 s adds three and brings the total to about 0.167 s.
  RunFor(0.05f);
  EXPECT_TRUE(log_.entries.empty()) << "not before its 0.1 s";
  RunFor(0.1f);
  EXPECT_EQ(log_.names(), Strings{"initialised JP"});
  EXPECT_EQ(mediation_.GetSdkConfiguration().countryCode, "JP");

  // The service is ready by now, so this call does not wait out the delay again: its event arrives
  // with the next frame.
  mediation_.InitializeSdk();
  EXPECT_EQ(log_.names().size(), 1u) << "never inside the call";
  Frame();
  EXPECT_EQ(log_.names(), (Strings{"initialised JP", "initialised JP"}));
}

TEST_F(LocalAdMediationTest, LoadsAfterTheLoadTimeAndKeepsOneAdvertPerAdUnit) {
  Initialise();
  log_.Clear();
  mediation_.LoadRewardedAd(kUnit);
  mediation_.LoadRewardedAd(kUnit);  // already loading: no second load
  // 0.4 s is short of the 0.5 s load time, and the further 0.2 s passes it.
  RunFor(0.4f);
  EXPECT_FALSE(mediation_.IsRewardedAdReady(kUnit));
  RunFor(0.2f);
  EXPECT_TRUE(mediation_.IsRewardedAdReady(kUnit));
  EXPECT_FALSE(mediation_.IsRewardedAdReady("another unit"));
  mediation_.LoadRewardedAd(kUnit);  // already loaded: nothing
  // Twice the load time, so a second load started by any of the repeated calls would have added
  // another "loaded".
  RunFor(1.0f);
  ASSERT_EQ(log_.names(), Strings{"loaded"});
  EXPECT_EQ(log_.entries[0].info.adUnitIdentifier, kUnit);
  EXPECT_EQ(log_.entries[0].info.adFormat, "REWARDED");
}

TEST_F(LocalAdMediationTest, ALoadBeforeInitialisationFails) {
  // The call itself reports nothing; the failure arrives as an event in the next frame.
  mediation_.LoadRewardedAd(kUnit);
  Frame();
  EXPECT_EQ(log_.names(), Strings{"load_failed -5601"});
  EXPECT_FALSE(mediation_.IsRewardedAdReady(kUnit));
}

// Whether each of twenty ad units loaded at once found an advert: "+" filled, "-" not.
std::string FillOutcomes(std::string_view overrides) {
  // A fresh world for each call, so the random sequence starts again from its seed and two calls
  // can be compared.
  test::AdMediationWorld world(overrides);
  world.mediation_.InitializeSdk();
  world.RunFor(0.2f);
  // Twenty different units are needed because one unit keeps only one advert. They are loaded in
  // index order, so character i of the result belongs to unit i.
  for (int i = 0; i < 20; ++i) world.mediation_.LoadRewardedAd("unit" + std::to_string(i));
  world.RunFor(0.6f);
  std::string outcomes;
  for (int i = 0; i < 20; ++i) outcomes += world.mediation_.IsRewardedAdReady("unit" + std::to_string(i)) ? '+' : '-';
  return outcomes;
}

TEST(LocalAdMediationFill, TheFillRateDecidesEachLoadFromASeededSequence) {
  // Rates 1 and 0 leave nothing to chance, so the outcome is exact without a seed being given.
  EXPECT_EQ(FillOutcomes(R"({"ads": {"fill_rate": 1}})"), std::string(20, '+'));
  EXPECT_EQ(FillOutcomes(R"({"ads": {"fill_rate": 0}})"), std::string(20, '-'));

  const std::string half = FillOutcomes(R"({"ads": {"fill_rate": 0.5, "seed": 7}})");
  EXPECT_EQ(FillOutcomes(R"({"ads": {"fill_rate": 0.5, "seed": 7}})"), half) << "the same seed, the same outcomes";
  EXPECT_NE(FillOutcomes(R"({"ads": {"fill_rate": 0.5, "seed": 8}})"), half);
  // Half of 20 loads is 10 on average; the bounds accept 4 to 16, wide enough for an uneven seed
  // but not for a rate that is ignored.
  const auto filled = std::count(half.begin(), half.end(), '+');
  EXPECT_GT(filled, 3) << half;
  EXPECT_LT(filled, 17) << half;
}

TEST(LocalAdMediationSettings, OutOfRangeValuesAreClampedWithAWarning) {
  // Must exist before From runs, since the warnings are logged while the settings are read.
  engine::test::LogCapture log;
  const auto settings = services::AdMediationSettings::From(services::test::SettingsFrom(
      R"({"ads": {"fill_rate": 1.5, "advert_seconds": -2, "revenue_per_impression": 0.01}})"));
  EXPECT_EQ(settings.fillRate, 1.0f);
  EXPECT_EQ(settings.advertSeconds, 0.0f);
  // The comparison is exact on purpose: 0.01 held in a float and widened to a double is about
  // 0.0099999998 and would not be equal.
  EXPECT_EQ(settings.revenuePerImpression, 0.01) << "whole micro-dollars, without the float's noise";
  EXPECT_TRUE(log.Contains("ads.fill_rate"));
  EXPECT_TRUE(log.Contains("ads.advert_seconds"));
}

// ---------------------------------------------------------------- the advert on screen

TEST_F(LocalAdMediationTest, TheAdvertCoversTheScreenOnTopOfTheGamesInterface) {
  engine::Object& game = world_.CreateObject("GameCanvas");
  game.AddComponent<engine::Canvas>().sortOrder = 100;
  engine::Object& button = world_.CreateObject("Button", &game);
  // The size exceeds the 540 × 960 screen and the image gives the raycast something to hit, so the
  // button competes with the advert for the press.
  button.AddComponent<engine::UiRect>().sizeDelta = {1080.0f, 1920.0f};
  button.AddComponent<engine::UiImage>();
  LoadAndShow();

  ASSERT_NE(Advert(), nullptr);
  EXPECT_EQ(mediation_.advertOnScreen()->object().name(), "SimulatedAdvert");
  EXPECT_GT(Advert()->GetComponent<engine::Canvas>()->sortOrder, 100);
  EXPECT_EQ(AdvertPart("Panel/Card/Caption")->GetComponent<engine::UiText>()->text, "<b>Advert</b>");
  EXPECT_EQ(Countdown(), "Reward in 2 s");
  const engine::UiGraphic* hit = ui_.Raycast({10.0f, 10.0f});
  ASSERT_NE(hit, nullptr);
  EXPECT_NE(&hit->object(), &button) << "the game's interface takes no press while the advert shows";
  // The adverts last 2 s in the quick timings, so one second more takes the countdown from 2 to 1.
  RunFor(1.0f);
  EXPECT_EQ(Countdown(), "Reward in 1 s");
}

TEST(LocalAdMediationOrder, WatchedToTheEndItPaysAndHidesInTheConfiguredOrder) {
  const struct {
    const char* settings;
    Strings events;
    // Whether "reward" comes in a later frame than "hidden", not merely later in the list.
    bool rewardInALaterFrame;
  } kCases[] = {
      {R"({"ads": {"reward_after_hide": false}})", {"displayed", "revenue", "reward", "hidden"}, false},
      {R"({"ads": {"reward_after_hide": true}})", {"displayed", "revenue", "hidden", "reward"}, true},
  };
  for (const auto& c : kCases) {
    test::AdMediationWorld world(c.settings);
    test::AdEventLog log(world.events());
    world.InitialiseAndLoad(kUnit);
    // Leaves out the events of loading, so the expected lists start with "displayed".
    log.Clear();
    world.mediation_.ShowRewardedAd(kUnit, "day_end");
    // 1.9 s ends just before the 2 s advert does. The next 0.3 s passes its end and leaves some
    // frames for a reward that follows the hiding.
    world.RunFor(1.9f);
    EXPECT_NE(world.Advert(), nullptr) << c.settings;
    world.RunFor(0.3f);
    EXPECT_EQ(world.Advert(), nullptr) << c.settings;
    EXPECT_EQ(log.names(), c.events) << c.settings;
    EXPECT_EQ(log.FrameOf("reward") > log.FrameOf("hidden"), c.rewardInALaterFrame) << c.settings;
    // The last entry is "hidden" in one case and "reward" in the other, so both are seen to carry
    // the placement and the revenue.
    EXPECT_EQ(log.entries.back().info.placement, "day_end");
    EXPECT_EQ(log.entries.back().info.revenue, 0.0125);
    EXPECT_FALSE(world.mediation_.IsRewardedAdReady(kUnit)) << "a shown advert is used up";
  }
}

TEST_F(LocalAdMediationTest, TheCloseButtonEndsTheAdvertUnpaid) {
  LoadAndShow();
  // The tap takes two frames, far less than the 2 s needed for a reward.
  Tap(*AdvertPart("Panel/Close"));
  // Runs past the moment the advert would have ended by itself, so a late reward or a second
  // "hidden" would show up. The revenue stays, as it was reported on display.
  RunFor(3.0f);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_EQ(log_.names(), (Strings{"displayed", "revenue", "hidden"}));
  EXPECT_EQ(mediation_.advertOnScreen(), nullptr);
}

TEST_F(LocalAdMediationTest, APressOnTheAdvertReportsAClick) {
  LoadAndShow();
  Tap(*AdvertPart("Panel/Card"));
  Frame();  // the event follows the click
  EXPECT_EQ(log_.names(), (Strings{"displayed", "revenue", "clicked"}));
  EXPECT_NE(Advert(), nullptr) << "a click does not end the advert";
}

TEST_F(LocalAdMediationTest, EveryShownAdvertGoesToTheImpressionFeed) {
  std::vector<services::AdImpression> impressions;
  // The mediation was built with this same feed, so listening on the services sees what it
  // reports.
  services_.adImpressions().AddListener([&](const services::AdImpression& i) { impressions.push_back(i); });
  LoadAndShow();
  // One entry for one advert shown; loading it added none.
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].countryCode, "JP");
  EXPECT_EQ(impressions[0].adUnitIdentifier, kUnit);
  EXPECT_EQ(impressions[0].revenue, 0.0125);
}

// ---------------------------------------------------------------- failures

TEST_F(LocalAdMediationTest, ShowingWithoutAReadyAdvertFailsToDisplay) {
  // Initialised but nothing loaded, so the failure is about the missing advert and not about the
  // start-up.
  Initialise();
  log_.Clear();
  mediation_.ShowRewardedAd(kUnit);
  Frame();
  EXPECT_EQ(log_.names(), Strings{"failed_to_display -24"});
  EXPECT_EQ(Advert(), nullptr);
}

TEST_F(LocalAdMediationTest, ASecondAdvertCannotShowOverTheFirst) {
  LoadAndShow();
  mediation_.LoadRewardedAd(kUnit);
  // Loading goes on while an advert shows. The 0.5 s load ends well before the first advert's 2 s,
  // so that one is still on screen for the next call.
  ASSERT_TRUE(RunUntil([&] { return mediation_.IsRewardedAdReady(kUnit); }, 1.0f));
  mediation_.ShowRewardedAd(kUnit);
  Frame();
  // Code -23 means an advert is already showing, unlike -24 for none ready. The list has no
  // "hidden", so the refused call left the first advert alone.
  EXPECT_EQ(log_.names(), (Strings{"displayed", "revenue", "loaded", "failed_to_display -23"}));
}

// A fixture of its own because the settings are read when the world is built, before a test body
// runs. A rate of 1 makes the display fail without depending on a seed.
class LocalAdMediationDisplayFailure : public LocalAdMediationTest {
 protected:
  LocalAdMediationDisplayFailure() : LocalAdMediationTest(R"({"ads": {"display_failure_rate": 1}})") {}
};

TEST_F(LocalAdMediationDisplayFailure, AFailedDisplayShowsNothingAndUsesTheAdvertUp) {
  LoadAndShow();
  EXPECT_EQ(log_.names(), Strings{"failed_to_display -4205"});
  EXPECT_EQ(Advert(), nullptr);
  // The failed display consumed the loaded advert, so it has to be loaded again before another
  // attempt.
  EXPECT_FALSE(mediation_.IsRewardedAdReady(kUnit));
}

TEST_F(LocalAdMediationTest, AMissingAdvertPrefabFailsToDisplayWithAClearMessage) {
  Load();
  engine::test::TempFolder empty;
  // A prefab cached by an earlier test would still be found, so the cache is emptied before the
  // root moves to the empty folder.
  engine::AssetCache::Instance().Clear();
  engine::AssetCache::Instance().SetRoot(empty.path());
  engine::test::LogCapture log;
  mediation_.ShowRewardedAd(kUnit);
  Frame();
  // The cache is shared by the whole process. It is emptied and pointed back before the
  // expectations, so later tests find their assets whatever happens here.
  engine::AssetCache::Instance().Clear();
  engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
  // The same code as a provoked display failure; only the log message tells the two apart.
  EXPECT_EQ(log_.names(), Strings{"failed_to_display -4205"});
  EXPECT_TRUE(log.Contains("ads/SimulatedAdvert")) << "the message names the prefab";
  EXPECT_EQ(mediation_.advertOnScreen(), nullptr);
}

// ---------------------------------------------------------------- pausing and the debugger

TEST(LocalAdMediationPause, AnAdvertWaitsThroughAPauseOrIsClosedUnpaidAsConfigured) {
  const struct {
    const char* settings;
    Strings events;
  } kCases[] = {
      {R"({"ads": {"close_on_pause": false}})", {"displayed", "revenue", "reward", "hidden"}},
      {R"({"ads": {"close_on_pause": true}})", {"displayed", "revenue", "hidden"}},
  };
  for (const auto& c : kCases) {
    test::AdMediationWorld world(c.settings);
    test::AdEventLog log(world.events());
    world.InitialiseAndLoad(kUnit);
    log.Clear();
    world.mediation_.ShowRewardedAd(kUnit);
    world.RunFor(1.0f);
    // No frame runs between pausing and resuming, so the advert's own time does not move and only
    // the reaction to the pause is tested.
    world.world_.SendApplicationPause(true);
    world.world_.SendApplicationPause(false);
    // Together with the first second this makes 2.5 s, past the 2 s end, so an advert that waited
    // has paid and closed by itself.
    world.RunFor(1.5f);
    EXPECT_EQ(log.names(), c.events) << c.settings;
    EXPECT_EQ(world.Advert(), nullptr) << c.settings;
  }
}

TEST_F(LocalAdMediationTest, TheDebuggerLogsTheSetUpButNeverTheKey) {
  mediation_.SetHasUserConsent(true);
  mediation_.SetDoNotSell(true);
  // One flag is false so that the text is seen to follow the values given, not to print "yes"
  // throughout.
  mediation_.SetIsAgeRestrictedUser(false);
  mediation_.SetSdkKey("secret-sdk-key-text");
  InitialiseAndLoad(kUnit);
  // Capturing starts after the load, so the single line counted below is the debugger's own.
  engine::test::LogCapture log;
  mediation_.ShowMediationDebugger();
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& text = log.lines()[0];
  for (const char* part : {"initialised: yes", "SDK key given: yes", "country: JP", "has user consent: yes",
                           "do not sell: yes", "age-restricted user: no", "ready, 1 of 1 loads filled"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
  }
  EXPECT_EQ(text.find("secret-sdk-key-text"), std::string::npos);
  EXPECT_EQ(text.find(kUnit), std::string::npos) << "ad unit ids are shortened";
}

}  // namespace
}  // namespace washday
