/*
 * Checks that a wake request cuts a frame's sleep short. Requests go through static calls and stay
 * pending until a sleep consumes them, so a request left by one test would reach the next.
 * SleepAtMost returns true when a request ended it and false when the time ran out.
 */
#include "engine/core/frame_wake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Long enough that a sleep that was not cut short fails the test rather than passing slowly.
constexpr std::chrono::seconds kLongSleep{30};
constexpr std::chrono::milliseconds kNoSleep{0};

TEST(FrameWake, ARequestCutsTheNextSleepShortOnceOnly) {
  FrameWake::SleepAtMost(kNoSleep);  // no request left over from elsewhere
  FrameWake::Request();
  EXPECT_TRUE(FrameWake::SleepAtMost(kLongSleep));
  EXPECT_FALSE(FrameWake::SleepAtMost(kNoSleep));
}

TEST(FrameWake, ARequestFromAnotherThreadWakesASleepUnderWay) {
  FrameWake::SleepAtMost(kNoSleep);
  // The request may land before the sleep begins or during it; either way the sleep must return
  // true.
  std::thread worker([] { FrameWake::Request(); });
  EXPECT_TRUE(FrameWake::SleepAtMost(kLongSleep));
  worker.join();
}

class EmptyScenes : public SceneProvider {
 public:
  std::shared_ptr<const void> Prepare(const std::string&) override { return std::make_shared<int>(0); }
  void Instantiate(World&, const std::shared_ptr<const void>&) override {}
};

TEST(FrameWake, ASceneLoadAsksForTheNextFrameAtOnce) {
  World world;
  world.scenes().SetProvider(std::make_shared<EmptyScenes>());
  world.RunFrame(1.0f / 30.0f);
  EXPECT_FALSE(FrameWake::SleepAtMost(kNoSleep));
  // The load is carried out by the frame below, which must leave a request pending.
  world.scenes().LoadScene("next");
  world.RunFrame(1.0f / 30.0f);
  EXPECT_TRUE(FrameWake::SleepAtMost(kNoSleep));
}

}  // namespace
}  // namespace engine
