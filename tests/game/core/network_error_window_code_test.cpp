/*
 * Drives the periodic network check through scene frames, with the device's answer forced, and
 * reads the outcome from two flags: whether the window is active and whether the player is. The
 * constructor registers one builder under both scene names; Open loads one of them, runs a frame
 * and stores the watcher. WindowShown and PlayerMoves go through that pointer, so Open has to come
 * first. Frame counts are written as 30 times a number of seconds, which puts each expectation
 * before or after a five-second check.
 */
#include "game/core/network_error_window_code.h"

#include "engine/platform/app_settings.h"
#include "game/player/myself_code.h"
#include "tests/game/core/day_world.h"

namespace washday::test {
namespace {

// A scene with the watcher, its hidden no-network window and the player it stops, under
// the boot objects; the device's answer is forced through the "network.force" setting.
// The player's own frame is switched off: only its active flag matters here, set as its
// first frame sets it.
class NetworkWatch : public DayWorld {
 protected:
  NetworkWatch() {
    ForceNetwork("online");
    for (const char* scene : {"game", "NextDay2"}) {
      scenes->builders[scene] = [](engine::World& w) {
        engine::Object& window = w.CreateObject("WindowNoNetwork");
        window.SetActive(false);
        engine::Object& myself = w.CreateObject("Myself");
        w.CreateObject("angle", &myself);
        auto& player = myself.AddComponent<MyselfCode>();
        player.SetEnabled(false);
        player.active = true;
        auto& watcher = w.CreateObject("NetworkErrorWindowCode").AddComponent<NetworkErrorWindowCode>();
        watcher.windowBody = window;
        watcher.myselfCode = player;
      };
    }
  }
  // The settings are shared by the whole process, so they are emptied here; a forced "offline"
  // would otherwise reach tests of other fixtures that run later.
  ~NetworkWatch() override { engine::AppSettings() = engine::Settings(); }

  void Open(const char* scene) {
    world.scenes().LoadScene(scene);
    Frames(1);
    watcher = world.FindObjectOfType<NetworkErrorWindowCode>();
  }
  static void ForceNetwork(const char* mode) { engine::AppSettings().Set("network.force", mode); }
  bool WindowShown() const { return watcher->windowBody->activeSelf(); }
  bool PlayerMoves() const { return watcher->myselfCode->active; }

  NetworkErrorWindowCode* watcher = nullptr;
};

TEST_F(NetworkWatch, ReachableNetworkKeepsTheWindowHidden) {
  Open("game");
  Frames(30 * 20);
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(PlayerMoves());
  EXPECT_GT(watcher->elapsedTime, 0.0f) << "every check starts the next five seconds";
}

TEST_F(NetworkWatch, LostNetworkShowsTheWindowAtTheNextCheckAndItWaitsThere) {
  Open("game");
  Frames(30 * 2);
  ForceNetwork("offline");
  // Four seconds have passed and the network has been gone for two of them, but the check at five
  // is still ahead. The next 60 frames reach six seconds and cross it.
  Frames(30 * 2);
  EXPECT_FALSE(WindowShown()) << "checks come five seconds apart";
  EXPECT_TRUE(PlayerMoves());
  Frames(30 * 2);
  ASSERT_TRUE(WindowShown());
  EXPECT_FALSE(PlayerMoves()) << "the player stands still behind the window";
  // Compared exactly further down: that works because no frame may change the timer while the
  // window is open.
  const float left = watcher->elapsedTime;
  Frames(30 * 20);
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(watcher->elapsedTime, left) << "no checks run while it is shown";
}

TEST_F(NetworkWatch, ClosingWaitsFiveSecondsBeforeTheNextCheck) {
  ForceNetwork("offline");
  Open("game");
  Frames(30 * 6);
  ASSERT_TRUE(WindowShown());
  watcher->CloseNetworkErrorWindow();
  EXPECT_TRUE(PlayerMoves()) << "closing gives the player back at once";
  Frames(30 * 4);
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(PlayerMoves());
  Frames(30 * 2);
  EXPECT_TRUE(WindowShown()) << "still offline: it opens again";
  EXPECT_FALSE(PlayerMoves()) << "and stops the player again";
  watcher->CloseNetworkErrorWindow();
  ForceNetwork("online");
  Frames(30 * 12);
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(PlayerMoves());
}

TEST_F(NetworkWatch, OutsideTheGameSceneNothingIsShown) {
  ForceNetwork("offline");
  Open("NextDay2");
  Frames(30 * 12);
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(PlayerMoves());
}

TEST_F(NetworkWatch, WithoutAWiredPlayerTheWindowStillOpensAndCloses) {
  ForceNetwork("offline");
  Open("game");
  // Destroyed before the first check is due, so both opening and closing run without a player.
  // PlayerMoves goes through this reference, which is why only the window is checked from here on.
  world.Destroy(*watcher->myselfCode);
  Frames(30 * 6);
  ASSERT_TRUE(WindowShown());
  watcher->CloseNetworkErrorWindow();
  EXPECT_FALSE(WindowShown());
}

}  // namespace
}  // namespace washday::test
