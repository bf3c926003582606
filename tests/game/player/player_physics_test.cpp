// The player prefab in a physics world: it stands on the ground, its inner body keeps
// turning while its kinematic body follows, a station's trigger meets "MyselfInner", and
// a player that leaves the ground comes back.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "tests/game/player/player_world.h"

namespace washday::test {
namespace {

// Notes the name of every collider object that enters its trigger.
class EnterRecorder : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.object().name()); }
  std::vector<std::string> entered;
};

class PlayerPhysicsTest : public PlayerWorld {
 protected:
  PlayerPhysicsTest() {
    world.AddSystem(physics);
    engine::Object& ground = world.CreateObject("Ground");
    auto& floor = ground.AddComponent<engine::BoxCollider>();
    floor.SetCenter({0, -0.5f, 0});
    floor.SetSize({40, 1, 40});
    engine::Object& station = world.CreateObject("DustBoxTrigger");
    station.transform().SetPosition({0, 1, 4});
    station.AddComponent<engine::BoxCollider>().SetTrigger(true);
    recorder = &station.AddComponent<EnterRecorder>();
    PlacePlayer();
  }
  ~PlayerPhysicsTest() override {
    for (engine::Object* root : world.RootObjects()) world.DestroyNow(*root);
    world.RemoveSystem(physics);
  }

  engine::PhysicsSystem physics;
  EnterRecorder* recorder = nullptr;
};

TEST_F(PlayerPhysicsTest, WalkingIntoAStationsTriggerIsReportedByTheInnerBody) {
  Frames(10);
  EXPECT_NEAR(Position().y, 0.0f, 0.15f) << "standing on the ground";
  TouchAndDrag({0, 60});  // up: toward +z at full speed
  Frames(30);
  EXPECT_GT(Position().z, 2.0f);
  // The controller's capsule enters too; stations look for the inner body by its name.
  EXPECT_THAT(recorder->entered, ::testing::Contains("MyselfInner"));
  // The body turned to its heading although the physics moves its kinematic body.
  EXPECT_GT(myself->objectMyselfInner->transform().forward().z, 0.9f);
}

TEST_F(PlayerPhysicsTest, APlayerThatLeavesTheGroundIsPutBackWhereTheDayBegan) {
  Frames(10);
  const glm::vec3 start = Position();
  TouchAndDrag({0, 60});  // toward +z, off the ground's far edge at z = 20
  float lowest = start.y;
  bool wentOff = false, cameBack = false;
  for (int frame = 0; frame < 600 && !cameBack; ++frame) {
    Frame();
    lowest = std::min(lowest, Position().y);
    wentOff = wentOff || Position().z > 20.0f;
    cameBack = wentOff && Position().z < 1.0f;
  }
  EXPECT_TRUE(wentOff);
  EXPECT_TRUE(cameBack);
  EXPECT_GT(lowest, start.y - MyselfCode::FALLEN_DEPTH - 0.5f) << "caught within a frame's fall";
}

}  // namespace
}  // namespace washday::test
