// MaxCode against the ad mediation stand-in: the boot, the two flags through every
// way an advert can end, the load retry, debug builds and the revenue events.
#include "game/ads/max_code.h"

#include <gtest/gtest.h>

#include "engine/platform/app_settings.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/game/ads/ad_world.h"
#include "tests/game/ads/reward_handshake.h"
#include "tests/game/services/ad_event_log.h"

namespace washday {
namespace {

using Strings = std::vector<std::string>;

// MaxCode on its kept object and the game's handshake beside it, in the stand-in's world.
class MaxCodeWorld : public test::AdWorld {
 public:
  // Members are built in the order of their declaration, MaxCode first. The handshake gets its
  // reference only in the body, which is soon enough because its LateUpdate first needs it when a
  // frame runs.
  explicit MaxCodeWorld(std::string_view overrides = "{}")
      : AdWorld(overrides),
        maxCode(AddMaxCode()),
        handshake(AddKept<test::RewardHandshake>("GameCode")),
        log(events()) {
    handshake.maxCode = maxCode;
  }

  bool Ready() const { return mediation_.IsRewardedAdReady(maxCode.rewardedAdUnitId); }
  // Boots until the first advert is loaded.
  void BootAndLoad() {
    // A failed ASSERT leaves only this helper. The test is marked as failed, but its remaining
    // lines still run.
    ASSERT_TRUE(RunUntil([&] { return Ready(); }));
  }
  // Shows the advert and runs until the service has said all it will about it.
  void ShowAndRunOut(float seconds = 3.0f) {
    // The time has to cover the whole advert and also a reward that comes a frame after the
    // hiding.
    maxCode.showRewarded();
    RunFor(seconds);
  }
  // Both flags matter: rewarded_playing left up would hold the handshake still, and
  // rewarded_dismissed left up would make it grant on its next frame.
  bool Idle() const { return !maxCode.rewarded_playing && !maxCode.rewarded_dismissed; }

  MaxCode& maxCode;
  test::RewardHandshake& handshake;
  test::AdEventLog log;
};

class MaxCodeTest : public ::testing::Test, public MaxCodeWorld {
 protected:
  explicit MaxCodeTest(std::string_view overrides = "{}") : MaxCodeWorld(overrides) {}
};

// ---------------------------------------------------------------- boot

TEST_F(MaxCodeTest, TheBootGoesOnToResourceOnlyOnceTheServiceIsInitialised) {
  engine::test::LogCapture capture;
  Frame();  // Start: key, initialisation
  RunFor(0.05f);
  EXPECT_TRUE(scenes_->requested.empty()) << "the service has not answered yet";
  ASSERT_TRUE(RunUntil([&] { return !scenes_->requested.empty(); }, 0.2f));
  EXPECT_EQ(scenes_->requested, Strings{"resource"});
  EXPECT_EQ(maxCode.rewardedAdUnitId, engine::AppSettings().GetString("ads.rewarded_ad_unit_id"));
  // Gives the index of a line, or the number of lines if the text is missing. A missing text
  // therefore ranks last, so the first comparison fails without SdkInitializedEvent and the second
  // fails without initSdk.
  const auto at = [&](const std::string& text) {
    const auto& lines = capture.lines();
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  EXPECT_LT(at("###:Max:SdkInitializedEvent"), at("###:Max:initSdk"));
  EXPECT_LT(at("###:Max:initSdk"), static_cast<long>(capture.lines().size()));

  // The consent switches initialise the service again: no second boot, no second set of handlers.
  mediation_.InitializeSdk();
  BootAndLoad();
  EXPECT_EQ(scenes_->requested, Strings{"resource"});
  EXPECT_EQ(std::count(capture.lines().begin(), capture.lines().end(), "###:Max:initSdk"), 1);
  // The service answers both initialisations, so the doubled entry is expected; it is the scene
  // request and the initSdk line that must stay single.
  EXPECT_EQ(log.names(), (Strings{"initialised JP", "initialised JP", "loaded"}));
}

TEST_F(MaxCodeTest, ShowingBeforeAnyAdvertIsLoadedChangesNothing) {
  Frame();
  EXPECT_FALSE(maxCode.checkRewarded(false));
  maxCode.showRewarded();
  RunFor(0.1f);
  // A refused show must leave rewarded_playing down, since no advert would follow whose end could
  // lower it.
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Advert(), nullptr);
}

// ---------------------------------------------------------------- the reward handshake

struct HandshakeRun {
  // Frame numbers of the two service events, with -1 for an event that was not seen.
  long hiddenFrame = -1;
  long rewardFrame = -1;
  std::vector<long> grantFrames;
  // Raised if the handshake did ordinary work strictly between the showing and the hiding.
  bool ordinaryFrameWhilePlaying = false;
  bool ordinaryFrameAtHiding = false;
  bool idleAfterwards = false;
};

// Builds a world of its own for each call, so one test can compare two settings. The findings are
// copied into the result because the world ends with the call.
HandshakeRun WatchAnAdvert(std::string_view settings) {
  MaxCodeWorld world(settings);
  world.BootAndLoad();
  world.maxCode.showRewarded();
  // Ordinary work done up to this frame came before the advert and is rightly there, so the
  // comparison below starts after it.
  const long shownFrame = world.world_.time().frameCount;
  EXPECT_TRUE(world.maxCode.rewarded_playing);
  EXPECT_FALSE(world.maxCode.rewarded_dismissed);
  world.RunFor(3.0f);
  HandshakeRun run;
  run.hiddenFrame = world.log.FrameOf("hidden");
  run.rewardFrame = world.log.FrameOf("reward");
  run.grantFrames = world.handshake.grantFrames;
  for (const long frame : world.handshake.ordinaryFrames) {
    // If the hiding were never seen, hiddenFrame would be -1 and neither flag could rise; the
    // callers' check of grantFrames would fail instead.
    run.ordinaryFrameWhilePlaying |= frame > shownFrame && frame < run.hiddenFrame;
    run.ordinaryFrameAtHiding |= frame == run.hiddenFrame;
  }
  run.idleAfterwards = world.Idle();
  return run;
}

TEST(MaxCodeHandshake, APaidAdvertIsGrantedOnceInEitherOrderOfRewardAndHiding) {
  const HandshakeRun rewardFirst = WatchAnAdvert(R"({"ads": {"reward_after_hide": false}})");
  // Both events arrive before the frame's LateUpdate, so the handshake finds rewarded_playing down
  // and rewarded_dismissed up and grants in that same frame.
  EXPECT_EQ(rewardFirst.rewardFrame, rewardFirst.hiddenFrame);
  EXPECT_EQ(rewardFirst.grantFrames, std::vector<long>{rewardFirst.hiddenFrame}) << "granted as the advert goes";
  EXPECT_FALSE(rewardFirst.ordinaryFrameWhilePlaying) << "the day stands still while the advert plays";
  EXPECT_TRUE(rewardFirst.idleAfterwards);

  const HandshakeRun hiddenFirst = WatchAnAdvert(R"({"ads": {"reward_after_hide": true}})");
  // Hiding in frame N lowers rewarded_playing while rewarded_dismissed is still down, so N counts
  // as ordinary. The reward raises rewarded_dismissed in N + 1 and the grant falls there.
  EXPECT_EQ(hiddenFirst.rewardFrame, hiddenFirst.hiddenFrame + 1);
  EXPECT_EQ(hiddenFirst.grantFrames, std::vector<long>{hiddenFirst.rewardFrame}) << "granted once the reward comes";
  EXPECT_TRUE(hiddenFirst.ordinaryFrameAtHiding) << "hidden without reward yet: an ordinary frame";
  EXPECT_FALSE(hiddenFirst.ordinaryFrameWhilePlaying);
  EXPECT_TRUE(hiddenFirst.idleAfterwards);
}

TEST_F(MaxCodeTest, AnAdvertClosedEarlyPaysNothingAndTheNextRequestWorks) {
  BootAndLoad();
  maxCode.showRewarded();
  Frame();
  Tap(*AdvertPart("Panel/Close"));
  Frame();
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(handshake.grantFrames.empty());

  ASSERT_TRUE(RunUntil([&] { return Ready(); }, 1.0f)) << "a new advert loads after the hiding";
  ShowAndRunOut();
  // The single grant belongs to the second advert: the early closing left nothing behind to be
  // paid along with it.
  EXPECT_EQ(handshake.grantFrames.size(), 1u);
  EXPECT_TRUE(Idle());
}

class MaxCodeDisplayFailure : public MaxCodeTest {
 protected:
  MaxCodeDisplayFailure() : MaxCodeTest(R"({"ads": {"display_failure_rate": 1}})") {}
};

TEST_F(MaxCodeDisplayFailure, AFailedDisplayClearsTheFlagsAndLoadsAgain) {
  BootAndLoad();
  maxCode.showRewarded();
  // The flag goes up with the request, before the service has said whether the advert can be
  // displayed. The failure has to lower it again, or the handshake would return early on every
  // later frame.
  EXPECT_TRUE(maxCode.rewarded_playing);
  Frame();
  EXPECT_TRUE(Idle()) << "nothing is on screen, so nothing may be playing";
  EXPECT_EQ(Advert(), nullptr);
  // 0.6 s is enough for one load of 0.5 s started at once, but not for one put off by the 3 s
  // retry delay.
  RunFor(0.6f);
  EXPECT_TRUE(Ready()) << "the next advert is loaded at once";
  EXPECT_TRUE(handshake.grantFrames.empty());
}

TEST_F(MaxCodeTest, DebugBuildsTreatAdvertsAsUnavailable) {
  BootAndLoad();
  engine::test::LogCapture capture;
  // The argument alone decides: the same loaded advert is refused with true and offered with
  // false. Both calls write the same log line and neither raises a flag.
  EXPECT_FALSE(maxCode.checkRewarded(true));
  EXPECT_TRUE(maxCode.checkRewarded(false));
  EXPECT_EQ(capture.lines(), (Strings{"###:Max:checkRewarded", "###:Max:checkRewarded"}));
  EXPECT_TRUE(Idle());
}

TEST(MaxCodePause, NoAdvertIsLeftPlayingAcrossAPause) {
  const struct {
    const char* settings;
    bool playingAfterPause;
    size_t grants;
  } kCases[] = {
      {R"({"ads": {"close_on_pause": false}})", true, 1},  // still on screen, then watched to its end
      {R"({"ads": {"close_on_pause": true}})", false, 0},  // closed unpaid by the pause
  };
  for (const auto& c : kCases) {
    MaxCodeWorld world(c.settings);
    world.BootAndLoad();
    world.maxCode.showRewarded();
    // Puts the pause in the middle of the advert; the 2 s run later let a surviving advert reach
    // its end.
    world.RunFor(1.0f);
    world.world_.SendApplicationPause(true);
    world.world_.SendApplicationPause(false);
    world.Frame();
    EXPECT_EQ(world.maxCode.rewarded_playing, c.playingAfterPause) << c.settings;
    // The flag has to agree with the screen. Still up with no advert there, it would wait for a
    // hiding that is already past.
    EXPECT_EQ(world.maxCode.rewarded_playing, world.Advert() != nullptr) << c.settings;
    world.RunFor(2.0f);
    EXPECT_EQ(world.handshake.grantFrames.size(), c.grants) << c.settings;
    EXPECT_TRUE(world.Idle()) << c.settings;
  }
}

// ---------------------------------------------------------------- loading

class MaxCodeNoFill : public MaxCodeTest {
 protected:
  MaxCodeNoFill() : MaxCodeTest(R"({"ads": {"fill_rate": 0}})") {}
};

TEST_F(MaxCodeNoFill, AFailedLoadIsTriedAgainEveryThreeSecondsWithoutEnd) {
  RunFor(30.0f);
  std::vector<long> failures;
  for (const auto& entry : log.entries)
    if (entry.event == "load_failed 204") failures.push_back(entry.frame);
  // Failures come about 3.5 s apart, so even with the first one at 1 s the eighth would fall near
  // 1 + 7 × 3.5 = 25.5 s, inside the 30 s.
  ASSERT_GE(failures.size(), 8u);
  // Each retry starts 3 s after a failure and takes the 0.5 s of a load.
  for (size_t i = 1; i < failures.size(); ++i) EXPECT_NEAR((failures[i] - failures[i - 1]) * kFrame, 3.5, 0.1);
  EXPECT_FALSE(maxCode.checkRewarded(false));
  maxCode.showRewarded();
  Frame();
  EXPECT_TRUE(Idle());
}

TEST(MaxCodeRetry, AnAdvertFoundOnARetryCanBeShown) {
  // With this seed and a fill rate of 0.3 the first loads find nothing.
  MaxCodeWorld world(R"({"ads": {"fill_rate": 0.3, "seed": 3}})");
  // The limit leaves room for about 17 attempts of 3.5 s each, and the fixed seed keeps their
  // outcome the same from run to run.
  ASSERT_TRUE(world.RunUntil([&] { return world.Ready(); }, 60.0f));
  // Proves that a load failed on the way, so the advert shown below really came from a retry.
  EXPECT_NE(world.log.FrameOf("load_failed 204"), -1);
  world.ShowAndRunOut();
  EXPECT_EQ(world.handshake.grantFrames.size(), 1u);
}

// ---------------------------------------------------------------- revenue

TEST(MaxCodeRevenue, TheEventNameFollowsTheCountryCode) {
  // Case is ignored but the whole code has to match: "uS" counts as US, while "JPN" and "jp " with
  // its trailing space fall through to the ww event, as the empty code does.
  const struct {
    const char* country;
    const char* event;
  } kCases[] = {
      {"JP", "ad_impression_revenue_jp"},  {"jp", "ad_impression_revenue_jp"},  {"US", "ad_impression_revenue_us"},
      {"uS", "ad_impression_revenue_us"},  {"DE", "ad_impression_revenue_ww"},  {"", "ad_impression_revenue_ww"},
      {"JPN", "ad_impression_revenue_ww"}, {"jp ", "ad_impression_revenue_ww"},
  };
  for (const auto& c : kCases) EXPECT_EQ(MaxCode::RevenueEventName(c.country), c.event) << '"' << c.country << '"';
}

TEST(MaxCodeRevenue, EveryImpressionSendsTheCountrysEventThenTheStandardOne) {
  const struct {
    const char* settings;
    const char* event;
    const char* country;
  } kCases[] = {
      {R"({"ads": {"country": "JP"}})", "ad_impression_revenue_jp", "JP"},
      {R"({"ads": {"country": "DE"}})", "ad_impression_revenue_ww", "DE"},
  };
  for (const auto& c : kCases) {
    MaxCodeWorld world(c.settings);
    world.BootAndLoad();
    world.ShowAndRunOut();
    const auto lines = world.folder_.Lines();
    // Keeps the keys in the order they were written, so the dump compared below checks the order
    // of the parameters too.
    std::vector<nlohmann::ordered_json> sent;
    // Other services may write to the same folder. Filtering keeps the order of the lines, which
    // shows that the country's event went first.
    for (const auto& line : lines)
      if (line["service"] == "mobile_analytics") sent.push_back(line);
    ASSERT_EQ(sent.size(), 2u) << c.settings;
    EXPECT_EQ(sent[0]["event"], c.event);
    EXPECT_EQ(sent[1]["event"], "ad_impression");
    const std::string unit = world.maxCode.rewardedAdUnitId;
    const std::string expected = std::string(R"({"value":0.0125,"currency":"USD","countory_code":")") + c.country +
                                 R"(","network_name":"Local","ad_unit_identifier":")" + unit +
                                 R"(","placement":"","network_placement":"local-rewarded","adformat":"REWARDED"})";
    EXPECT_EQ(sent[0]["parameters"].dump(), expected);
    EXPECT_EQ(sent[1]["parameters"], sent[0]["parameters"]);
  }
}

TEST_F(MaxCodeTest, WithoutARevenueSenderTheAdvertStillPays) {
  // Cleared before the first frame, so the boot, the load and the showing all run without a
  // sender.
  maxCode.firebaseAnalyticsCode = nullptr;
  engine::test::LogCapture capture;
  BootAndLoad();
  ShowAndRunOut();
  EXPECT_TRUE(capture.Contains("no FirebaseAnalyticsCode"));
  EXPECT_EQ(handshake.grantFrames.size(), 1u);
}

TEST(MaxCodeWithoutService, ItWarnsAndOffersNoAdverts) {
  test::AdWorld world;
  // Done before MaxCode is added, so it finds no service from its first frame on.
  services::ServiceDirectory::Provide<services::AdMediation>(nullptr);
  engine::test::LogCapture capture;
  MaxCode& maxCode = world.AddMaxCode();
  world.RunFor(1.0f);
  EXPECT_TRUE(capture.Contains("the ad mediation service is not set up"));
  EXPECT_FALSE(maxCode.checkRewarded(false));
  maxCode.showRewarded();
  EXPECT_FALSE(maxCode.rewarded_playing);
  // The boot asks for the next scene only after the service has answered, so without a service it
  // goes no further.
  EXPECT_TRUE(world.scenes_->requested.empty());
}

}  // namespace
}  // namespace washday
