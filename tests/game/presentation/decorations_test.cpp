// The scene's decorations and feedback: the camera shake, the scene's vibration
// request with its own cool-down, the label that faces the camera, and the
// spinning, bobbing item.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "game/core/main_code.h"
#include "game/presentation/billboard_code.h"
#include "game/presentation/device_vibration_code.h"
#include "game/presentation/rotate_item_code.h"
#include "game/presentation/utility_code.h"
#include "game/presentation/vib_cam_code.h"
#include "game/services/vibration.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

TEST(VibCam, ShakesWithinItsSizeForItsTimeThenRestsWhereItStopped) {
  engine::World world;
  engine::Object& parent = world.CreateObject("Rig");
  // The parent is moved away from the origin so that a shake mixing up world and local position
  // would show as an offset of 5.
  parent.transform().SetPosition({5, 0, 0});
  engine::Object& camera = world.CreateObject("Camera", &parent);
  camera.transform().SetLocalPosition({0, 3, -4});
  auto& shake = camera.AddComponent<VibCamCode>();
  // This frame lets the component start and note its rest position before the shake is requested.
  world.RunFrame(kFrame);
  // Size first, then seconds: at most 0.2 units for half a second.
  shake.setVib(0.2f, 0.5f);
  float largest = 0.0f;
  int frames = 0;
  // The timer ends the loop; the limit of 100 frames keeps a timer that never runs out from
  // hanging the test.
  for (; shake.timer > 0.0f && frames < 100; ++frames) {
    world.RunFrame(kFrame);
    const glm::vec3 offset = camera.transform().localPosition() - glm::vec3(0, 3, -4);
    // The size limits each axis by itself, not the length of the offset, which could reach about
    // 0.35 in a corner.
    for (int axis = 0; axis < 3; ++axis) largest = std::max(largest, std::abs(offset[axis]));
  }
  EXPECT_NEAR(frames, 15, 1);  // half a second at 30 frames a second (float steps may need one more)
  EXPECT_LE(largest, 0.2f + 1e-5f);
  EXPECT_GT(largest, 0.05f);  // it did shake
  // The camera is not put back to its rest position when the time is up; it keeps its last offset.
  // The next shake takes this place as its new centre, as localPos shows below.
  const glm::vec3 stopped = camera.transform().localPosition();
  world.RunFrame(kFrame);
  EXPECT_EQ(camera.transform().localPosition(), stopped);
  shake.Shake(0.1f);  // the scene's form: shakeTime seconds from where it stopped
  EXPECT_EQ(shake.localPos, stopped);
  EXPECT_FLOAT_EQ(shake.timer, shake.shakeTime);
  EXPECT_FLOAT_EQ(shake.size, 0.1f);
}

TEST(VibCam, AShakeAskedForBeforeTheFirstFrameIsKept) {
  engine::World world;
  engine::Object& lid = world.CreateObject("Lid");
  lid.transform().SetLocalPosition({1, 0, 0});
  auto& shake = lid.AddComponent<VibCamCode>();
  // The start that follows must neither clear the timer nor miss the rest position. One frame uses
  // 0.033 s of the 0.2 s, so the timer is still positive and the lid already displaced.
  shake.setVib(0.1f, 0.2f);  // shown and shaken in the same frame, before its Start
  world.RunFrame(kFrame);
  EXPECT_GT(shake.timer, 0.0f);
  EXPECT_EQ(shake.localPos, glm::vec3(1, 0, 0));
  EXPECT_NE(lid.transform().localPosition(), glm::vec3(1, 0, 0));
}

// Records the length of each pulse instead of vibrating, so a test can check both how many came
// through and how long they were.
class CountingVibration : public services::Vibration {
 public:
  void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
  std::vector<int> pulses;
};

// The boot objects' vibration path: MainCode with the setting and UtilityCode with the pulse.
class DeviceVibrationTest : public ::testing::Test {
 protected:
  // The recorder is installed before the boot objects are built, and the closing frame lets the
  // components start before a test makes its first request.
  DeviceVibrationTest() {
    services::SetAppVibration(&vibration);
    world.AddSystem(storeSystem);
    engine::Object& boot = world.CreateObject("MainCode");
    main = &boot.AddComponent<MainCode>();
    main->utilityCode = &boot.AddComponent<UtilityCode>();
    request = &world.CreateObject("Feedback").AddComponent<DeviceVibrationCode>();
    world.RunFrame(kFrame);
  }
  // The recorder is a member of this fixture, so the app-wide pointer to it has to be cleared
  // before it is destroyed.
  ~DeviceVibrationTest() override { services::SetAppVibration(nullptr); }

  // The order of these members matters: the store opens a file in the folder and the system refers
  // to the store. Destruction runs backwards, so the world and its components go first and the
  // folder after the store.
  CountingVibration vibration;
  engine::test::TempFolder folder;
  engine::KvStore store{engine::KvStore::FileIn(folder.path())};
  engine::KvStoreSystem storeSystem{store};
  engine::World world;
  MainCode* main = nullptr;
  DeviceVibrationCode* request = nullptr;
};

TEST_F(DeviceVibrationTest, RequestsWithinItsCoolDownAreDroppedAlsoWhenTheSettingIsOff) {
  request->PlayVibration(0);  // off: no pulse, but the cool-down starts
  // Only 0.05 s after the first request, so the cool-down still runs. The later 0.06 s bring the
  // total to 0.11 s, which is past it, and a single pulse of 50 ms gets through.
  world.RunFrame(0.05f);
  request->PlayVibration(1);  // dropped by the component's own cool-down
  EXPECT_TRUE(vibration.pulses.empty());
  world.RunFrame(0.06f);
  request->PlayVibration(1);
  EXPECT_EQ(vibration.pulses, std::vector<int>{50});
}

TEST_F(DeviceVibrationTest, TheScenesFormFollowsThePlayersSetting) {
  main->data_vib = 0;
  request->Vibrate();
  // Waits out the cool-down that the silent request started; without this the next request would
  // be dropped and the setting would not be what is tested.
  world.RunFrame(0.2f);
  EXPECT_TRUE(vibration.pulses.empty());
  main->data_vib = 1;
  request->Vibrate();
  EXPECT_EQ(vibration.pulses, std::vector<int>{50});
}

TEST(Billboard, TakesTheWorldRotationOfTheBillboardCameraFoundEachFrame) {
  engine::World world;
  engine::Object& holder = world.CreateObject("Holder");
  // The holder is turned so that copying the camera's rotation into the label's local rotation
  // would come out 90 degrees wrong.
  holder.transform().SetEulerAngles({0, 90, 0});
  engine::Object& label = world.CreateObject("Label", &holder);
  label.AddComponent<BillboardCode>();
  const glm::quat before = label.transform().rotation();
  world.RunFrame(kFrame);
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(label.transform().rotation(), before)), 1.0f, 1e-5f);  // no camera yet: untouched

  engine::Object& camera = world.CreateObject("Billboard Camera");
  camera.transform().SetEulerAngles({30, 200, 0});
  world.RunFrame(kFrame);
  EXPECT_NEAR(std::abs(glm::dot(label.transform().rotation(), camera.transform().rotation())), 1.0f, 1e-5f);
  // Turning the camera again shows that the label keeps following instead of copying the rotation
  // once.
  camera.transform().SetEulerAngles({45, 10, 0});
  world.RunFrame(kFrame);
  EXPECT_NEAR(std::abs(glm::dot(label.transform().rotation(), camera.transform().rotation())), 1.0f, 1e-5f);
}

TEST(RotateItem, TurnsAboutItsOwnUpAxisAndBobsAroundItsStartHeight) {
  engine::World world;
  engine::Object& item = world.CreateObject("Wrench");
  item.transform().SetPosition({2, 1, 3});
  item.transform().SetEulerAngles({0, 0, 90});  // lying on its side: its own up is the world's -x
  auto& rotate = item.AddComponent<RotateItemCode>();
  // In degrees per second: the 30 frames below make one second, a quarter turn.
  rotate.speed = 90.0f;
  const glm::vec3 up = item.transform().rotation() * glm::vec3(0, 1, 0);
  for (int i = 0; i < 30; ++i) world.RunFrame(kFrame);
  const double t = world.time().time;
  // The height swings by 0.5 around the start height of 1, at 2 radians per second. After about
  // one second that is 1 + 0.5 * sin(2), roughly 1.45.
  EXPECT_NEAR(item.transform().position().y, 1.0f + 0.5f * std::sin(static_cast<float>(t) * 2.0f), 1e-4f);
  EXPECT_NEAR(item.transform().position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(item.transform().position().z, 3.0f, 1e-5f);
  // Turning about the world's up instead would swing this axis a quarter turn away and bring the
  // dot product down to 0.
  const glm::vec3 upAfter = item.transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::dot(up, upAfter), 1.0f, 1e-4f);  // the spin keeps its own up
  const glm::vec3 side = item.transform().rotation() * glm::vec3(1, 0, 0);
  const glm::vec3 sideBefore = glm::quat(glm::radians(glm::vec3(0, 0, 90))) * glm::vec3(1, 0, 0);
  // After 90 degrees the expected cosine is about 0. The tolerance of 0.02 is a little over one
  // degree, less than the 3 degrees of one frame, so a missed frame would be noticed.
  EXPECT_NEAR(glm::dot(side, sideBefore), std::cos(glm::radians(90.0f * 30.0f * kFrame)), 0.02f);
}

}  // namespace
}  // namespace washday
