/*
 * Checks that the local services can be found through the directory for as long as their bundle
 * lives, and that a world running the bundle as a system delivers its delayed callbacks. The
 * directory is looked up through static calls, so a bundle must be destroyed before another test
 * expects its services to be gone.
 */
#include "game/services/local_services.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/services/service_directory.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::services {
namespace {

constexpr float kFrame = 0.1f;

TEST(LocalServices, AreFoundWhileTheyLiveAndGoneAfterwards) {
  {
    LocalServices services(engine::Settings{});
    EXPECT_EQ(ServiceDirectory::Find<GameAnalytics>(), &services.gameAnalytics());
    EXPECT_EQ(ServiceDirectory::Find<MobileAnalytics>(), &services.mobileAnalytics());
    EXPECT_EQ(ServiceDirectory::Find<InstallAttribution>(), &services.attribution());
    EXPECT_EQ(ServiceDirectory::Find<AdImpressionFeed>(), &services.adImpressions());
  }
  EXPECT_EQ(ServiceDirectory::Find<GameAnalytics>(), nullptr);
  // Two failed lookups under the same name leave one log line, so asking again does not fill the
  // log.
  engine::test::LogCapture log;
  EXPECT_EQ(ServiceDirectory::Require<GameAnalytics>("game analytics"), nullptr);
  EXPECT_EQ(ServiceDirectory::Require<GameAnalytics>("game analytics"), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(LocalServices, TheWorldsFramesDeliverTheirCallbacksOnTime) {
  test::OutboxFolder folder;
  LocalServices services(test::SettingsFrom(R"({"analytics": {"remote_config_seconds": 0.5}})"));
  engine::World world;
  world.AddSystem(services);
  long readyFrame = 0;
  services.gameAnalytics().AddRemoteConfigsListener([&] { readyFrame = world.time().frameCount; });
  services.gameAnalytics().Initialize();
  // Ten frames reach 1.0 s, twice the delay, so a late callback would still be recorded and show
  // up as a wrong frame number.
  for (int i = 0; i < 10; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(readyFrame, 5);  // the frame whose time first reaches 0.5 s
  world.RemoveSystem(services);
}

}  // namespace
}  // namespace washday::services
