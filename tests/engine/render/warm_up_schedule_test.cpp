/*
 * Checks when WarmUpSchedule hands out frame numbers. It is asked once per simulated frame and
 * answers with the next index while a scene is being prepared ahead, or with nothing. Its progress
 * is kept across scene changes, so the tests depend on the order of PrepareAhead, Load and Frames.
 */
#include "engine/render/warm_up_schedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// Scenes made of nothing: only their loading matters here.
class EmptyScenes : public SceneProvider {
 public:
  std::shared_ptr<const void> Prepare(const std::string& /*name*/) override { return std::make_shared<int>(0); }
  void Instantiate(World& /*world*/, const std::shared_ptr<const void>& /*prepared*/) override {}
};

class WarmUpScheduleTest : public ::testing::Test {
 protected:
  WarmUpScheduleTest() {
    world_.scenes().SetProvider(std::make_shared<EmptyScenes>());
    Load("wait");
  }
  // LoadScene is followed by ProcessRequests by hand because these tests run no world frames.
  void Load(const std::string& name) {
    world_.scenes().LoadScene(name);
    world_.scenes().ProcessRequests();
  }
  // What the schedule gives over the next frames, -1 for nothing.
  std::vector<int> Frames(int frames, size_t count) {
    std::vector<int> given;
    for (int i = 0; i < frames; ++i) {
      const std::optional<size_t> next = schedule_.Next(world_.scenes(), count);
      given.push_back(next ? static_cast<int>(*next) : -1);
    }
    return given;
  }

  World world_;
  WarmUpSchedule schedule_;
};

TEST_F(WarmUpScheduleTest, NothingBeforeAWaitThenOneFrameEachUntilAllAreDrawn) {
  EXPECT_EQ(Frames(2, 3), std::vector<int>({-1, -1}));
  world_.scenes().PrepareAhead("next");
  // With a count of 3, five frames give 0, 1 and 2, then nothing.
  EXPECT_EQ(Frames(5, 3), std::vector<int>({0, 1, 2, -1, -1}));
  world_.scenes().PrepareAhead("after");
  EXPECT_EQ(Frames(1, 3), std::vector<int>({-1})) << "each is drawn once";
}

TEST_F(WarmUpScheduleTest, AWaitCutShortLeavesTheRestToTheNextWait) {
  world_.scenes().PrepareAhead("next");
  EXPECT_EQ(Frames(2, 4), std::vector<int>({0, 1}));
  // Loading the prepared scene ends the wait after 0 and 1. The next wait goes on at 2 rather than
  // starting over.
  Load("next");
  EXPECT_EQ(Frames(2, 4), std::vector<int>({-1, -1})) << "the busy scene's frames draw none";
  world_.scenes().PrepareAhead("after");
  EXPECT_EQ(Frames(3, 4), std::vector<int>({2, 3, -1}));
}

}  // namespace
}  // namespace engine
