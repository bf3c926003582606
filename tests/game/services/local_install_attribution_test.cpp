/*
 * Exercises attribution instances, one for each API key, and reads what they wrote to the outbox
 * folder. Ordinary events are written during the call, while connecting waits for the queue to be
 * pumped to its due time. Ad impressions come from a shared feed that an instance joins on request
 * and leaves when it is destroyed.
 */
#include "game/services/local_install_attribution.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/services/outbox_folder.h"

namespace washday::services {
namespace {

// 32 characters, capital letters and digits; the malformed keys below each differ from this form
// in one way.
constexpr std::string_view kKey = "9AQ1OD2JECJ5KPK6UUZA27159KE5K06I";

// Queue, outbox and feed are declared before the attribution service that is given them, so they
// are built first and destroyed last.
class LocalInstallAttributionTest : public ::testing::Test {
 protected:
  LocalInstallAttributionTest()
      : settings_(test::SettingsFrom(R"({"attribution": {"connect_seconds": 0.5}})")),
        attribution_(settings_, queue_, outbox_, impressions_) {}

  std::vector<std::string> Sent() const { return folder_.Events(LocalAttributionInstance::kService); }

  test::OutboxFolder folder_;
  engine::Settings settings_;
  MainThreadQueue queue_;
  Outbox outbox_;
  AdImpressionFeed impressions_;
  LocalInstallAttribution attribution_;
};

TEST_F(LocalInstallAttributionTest, OneInstancePerApiKey) {
  // The second key is a separate string with the same text, so the match is by content and not by
  // address.
  EXPECT_EQ(&attribution_.Instance(kKey), &attribution_.Instance(std::string(kKey)));
  EXPECT_NE(&attribution_.Instance(kKey), &attribution_.Instance("0000000000000000000000000000000A"));
}

TEST_F(LocalInstallAttributionTest, EventsWhileOptedOutAreDropped) {
  AttributionInstance& instance = attribution_.Instance(kKey);
  instance.SendEvent("level_start_3");
  instance.OptOut();
  instance.SendEvent("level_start_4");
  instance.OptIn();
  instance.SendEvent("level_start_5");
  // The event sent while opted out stays lost; opting in again does not bring it back.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"level_start_3", "level_start_5"}));
}

TEST_F(LocalInstallAttributionTest, AKeyOfTheWrongFormSendsNothing) {
  // In order: empty, lower case, one character short, one too many, and the right length with a
  // hyphen in it.
  const std::string kBadKeys[] = {"", "9aq1od2jecj5kpk6uuza27159ke5k06i", std::string(kKey.substr(1)),
                                  std::string(kKey) + "A", "9AQ1OD2JECJ5KPK6-UZA27159KE5K06I"};
  for (const std::string& key : kBadKeys) {
    // A malformed key still yields an instance that can be called; it just writes nothing.
    AttributionInstance& instance = attribution_.Instance(key);
    instance.SendEvent("level_start_3");
    instance.Connect();
  }
  // Well past the 0.5 s connection delay, so a connection left pending would have been written by
  // now.
  queue_.Pump(10.0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LocalInstallAttributionTest, ConnectingCompletesOnceAfterItsDelayWithTheAppStore) {
  LocalAttributionInstance& instance = attribution_.Instance(kKey);
  instance.SetAppStore(AppStore::GooglePlay);
  instance.Connect();
  // The second call adds nothing: one "connect" line is written for both.
  instance.Connect();
  // 0.49 is just before the 0.5 s delay ends, so neither the state nor the outbox has changed yet.
  queue_.Pump(0.49);
  EXPECT_FALSE(instance.connected());
  EXPECT_TRUE(Sent().empty());
  queue_.Pump(0.5);
  EXPECT_TRUE(instance.connected());
  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "connect");
  EXPECT_EQ(lines[0]["parameters"]["app_store"], "googleplay");
}

TEST_F(LocalInstallAttributionTest, ImpressionsAreForwardedOnlyWhenSubscribedAndOptedIn) {
  AttributionInstance& instance = attribution_.Instance(kKey);
  const AdImpression impression{.networkName = "Local",
                                .adUnitIdentifier = "unit",
                                .adFormat = "REWARDED",
                                .countryCode = "JP",
                                .revenue = 0.0125};
  // The same impression is sent three times: before subscribing, while subscribed and after opting
  // out. Only the second may be written.
  impressions_.Invoke(impression);
  instance.SubscribeAdImpressions();
  // Subscribing twice must not forward an impression twice, which the single line below confirms.
  instance.SubscribeAdImpressions();
  impressions_.Invoke(impression);
  instance.OptOut();
  impressions_.Invoke(impression);

  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "ad_impression");
  EXPECT_EQ(lines[0]["parameters"]["network_name"], "Local");
  EXPECT_EQ(lines[0]["parameters"]["revenue"], 0.0125);
}

TEST(LocalAttributionInstance, LeavesTheImpressionFeedWhenItGoesAway) {
  test::OutboxFolder folder;
  MainThreadQueue queue;
  Outbox outbox;
  AdImpressionFeed impressions;
  {
    // Built directly and not through LocalInstallAttribution, so that the block can end its life
    // while the feed lives on.
    LocalAttributionInstance instance(kKey, 0.0, queue, outbox, impressions);
    instance.SubscribeAdImpressions();
  }
  // An empty feed shows that the destructor removed the listener, so the next call cannot reach
  // the destroyed instance.
  EXPECT_TRUE(impressions.empty());
  impressions.Invoke(AdImpression{});
  EXPECT_TRUE(folder.Lines().empty());
}

}  // namespace
}  // namespace washday::services
