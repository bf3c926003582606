#include "game/core/network_error_window_code.h"

#include "engine/platform/app_settings.h"
#include "tests/game/core/day_world.h"

namespace washday::test {
namespace {

// A scene with the watcher and its hidden no-network window, under the boot objects;
// the device's answer is forced through the "network.force" setting.
class NetworkWatch : public DayWorld {
 protected:
  NetworkWatch() {
    ForceNetwork("online");
    for (const char* scene : {"game", "NextDay2"}) {
      scenes->builders[scene] = [](engine::World& w) {
        engine::Object& window = w.CreateObject("WindowNoNetwork");
        window.SetActive(false);
        w.CreateObject("NetworkErrorWindowCode").AddComponent<NetworkErrorWindowCode>().windowBody = window;
      };
    }
  }
  ~NetworkWatch() override { engine::AppSettings() = engine::Settings(); }

  void Open(const char* scene) {
    world.scenes().LoadScene(scene);
    Frames(1);
    watcher = world.FindObjectOfType<NetworkErrorWindowCode>();
  }
  static void ForceNetwork(const char* mode) { engine::AppSettings().Set("network.force", mode); }
  bool WindowShown() const { return watcher->windowBody->activeSelf(); }

  NetworkErrorWindowCode* watcher = nullptr;
};

TEST_F(NetworkWatch, ReachableNetworkKeepsTheWindowHidden) {
  Open("game");
  Frames(30 * 20);
  EXPECT_FALSE(WindowShown());
  EXPECT_GT(watcher->elapsedTime, 0.0f) << "every check starts the next five seconds";
}

TEST_F(NetworkWatch, LostNetworkShowsTheWindowAtTheNextCheckAndItWaitsThere) {
  Open("game");
  Frames(30 * 2);
  ForceNetwork("offline");
  Frames(30 * 2);
  EXPECT_FALSE(WindowShown()) << "checks come five seconds apart";
  Frames(30 * 2);
  ASSERT_TRUE(WindowShown());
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
  Frames(30 * 4);
  EXPECT_FALSE(WindowShown());
  Frames(30 * 2);
  EXPECT_TRUE(WindowShown()) << "still offline: it opens again";
  watcher->CloseNetworkErrorWindow();
  ForceNetwork("online");
  Frames(30 * 12);
  EXPECT_FALSE(WindowShown());
}

TEST_F(NetworkWatch, OutsideTheGameSceneNothingIsShown) {
  ForceNetwork("offline");
  Open("NextDay2");
  Frames(30 * 12);
  EXPECT_FALSE(WindowShown());
}

}  // namespace
}  // namespace washday::test
