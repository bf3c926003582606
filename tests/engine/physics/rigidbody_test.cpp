/*
 * Runs bodies through fixed steps and compares the outcome with values worked out by hand:
 * ballistic flight, pushes, gravity, frozen axes, kinematic pushing, child colliders, sleep and
 * disabling. Bodies::Steps is the clock, and its frames last exactly one step, so n calls mean n *
 * 0.02 seconds. Tests change components or transforms between steps and read the result back from
 * transforms, velocities or rays. Tolerances are wide where contacts take part and tight where
 * only integration does.
 */
#include <cmath>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

constexpr float kStep = 0.02f;  // frames of one fixed step each

class Bodies : public PhysicsTest {
 protected:
  // Each frame is meant to hold one physics step, so the counts in the tests convert straight to
  // time: 25 steps are 0.5 s.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kStep);
  }
};

TEST_F(Bodies, ThrownBodyLandsWhereBallisticsSays) {
  AddFloor();
  const float radius = 0.1f;
  const glm::vec3 start(0.0f, 1.0f, 0.0f);
  const glm::vec3 launch(3.0f, 4.0f, 0.0f);
  Object& drop = AddBall("Drop", start, radius, 2.0f);
  auto& body = *drop.GetComponent<Rigidbody>();
  body.isKinematic = true;
  // Held still for a few steps first, so that the throw starts from a body that has already been
  // simulated as kinematic.
  Steps(3);

  // Released the way a dust box throws: still, dynamic again, one impulse and a spin.
  body.SetVelocity(glm::vec3(0.0f));
  body.isKinematic = false;
  // An impulse is divided by the mass, so multiplying by it here makes launch the starting
  // velocity: (6, 8, 0) / 2 gives (3, 4, 0).
  body.AddForce(launch * body.mass, ForceMode::Impulse);
  body.AddTorque({0.2f, 0.4f, 0.6f}, ForceMode::Impulse);

  const float g = 9.81f;
  // The later root of the height equation for the centre coming down to one radius above the
  // floor: (4 + sqrt(16 + 2 * 9.81 * 0.9)) / 9.81, about 1.0 s, so the landing is near x = 3.
  const float flight = (launch.y + std::sqrt(launch.y * launch.y + 2.0f * g * (start.y - radius))) / g;
  float apex = start.y;
  // Negative means not landed yet. The throw goes towards positive x, so no real landing can be
  // mistaken for it, and a ball that never lands fails the last check.
  float landingX = -1.0f;
  // At most 4 s, so that a body that never comes down cannot hang the test.
  for (int i = 0; i < 200 && landingX < 0.0f; ++i) {
    Steps(1);
    const glm::vec3 p = drop.transform().position();
    apex = std::max(apex, p.y);
    if (p.y <= radius + 0.01f) landingX = p.x;
  }
  EXPECT_NEAR(apex, start.y + launch.y * launch.y / (2.0f * g), 0.05f);
  // The landing is noticed at the end of a step, and one step at 3 m/s is 0.06 m, which the
  // tolerance has to cover.
  EXPECT_NEAR(landingX, launch.x * flight, 0.1f);
}

struct PushCase {
  const char* name;
  ForceMode mode;
  glm::vec3 push;
  float mass;
  float expectedSpeed;  // after one step of 0.02 s
};

class Pushes : public Bodies, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Pushes, ChangeTheVelocityAsTheirModeSays) {
  const PushCase push = GetParam();
  Object& ball = AddBall("Ball", glm::vec3(0.0f), 0.5f, push.mass);
  auto& body = *ball.GetComponent<Rigidbody>();
  body.useGravity = false;
  body.AddForce(push.push, push.mode);
  Steps(1);
  EXPECT_NEAR(body.velocity().x, push.expectedSpeed, 1e-3f);
  // The step moves the ball with its new velocity, not the one it began with: a speed of 2 gives
  // 0.04 m in the very first step.
  EXPECT_NEAR(ball.transform().position().x, push.expectedSpeed * kStep, 1e-3f);
}

// Impulse gives 8 / 4 = 2 and VelocityChange ignores the mass, giving 8. The other two act over
// the step's time: Force gives 400 / 4 * 0.02 = 2 and Acceleration 100 * 0.02 = 2.
INSTANTIATE_TEST_SUITE_P(Modes, Pushes,
                         ::testing::Values(PushCase{"Impulse", ForceMode::Impulse, {8, 0, 0}, 4.0f, 2.0f},
                                           PushCase{"VelocityChange", ForceMode::VelocityChange, {8, 0, 0}, 4.0f, 8.0f},
                                           PushCase{"Force", ForceMode::Force, {400, 0, 0}, 4.0f, 2.0f},
                                           PushCase{"Acceleration", ForceMode::Acceleration, {100, 0, 0}, 4.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<PushCase>& test) { return test.param.name; });

TEST_F(Bodies, GravityIsASettingOfTheSystemThatBodiesMayIgnore) {
  physics.SetGravity({0.0f, -20.0f, 0.0f});
  EXPECT_EQ(Physics::gravity(), glm::vec3(0.0f, -20.0f, 0.0f));
  auto& falling = *AddBall("Falling", {0.0f, 0.0f, 0.0f}, 0.5f).GetComponent<Rigidbody>();
  auto& floating = *AddBall("Floating", {5.0f, 0.0f, 0.0f}, 0.5f).GetComponent<Rigidbody>();
  floating.useGravity = false;
  Steps(25);
  // 25 steps are 0.5 s, and 20 * 0.5 = 10. There is no floor, so nothing stops the fall.
  EXPECT_NEAR(falling.velocity().y, -10.0f, 1e-3f);
  EXPECT_FLOAT_EQ(floating.velocity().y, 0.0f);
  EXPECT_FLOAT_EQ(floating.transform().position().y, 0.0f);
}

TEST_F(Bodies, FrozenAxesDoNotMove) {
  auto& body = *AddBall("Ball", {0.0f, 0.0f, 0.0f}, 0.5f).GetComponent<Rigidbody>();
  // Gravity stays on, so only the frozen axis keeps the ball at height 0, while the push along x
  // still carries it 1 m/s * 0.5 s.
  body.constraints = kFreezePositionY | kFreezeRotation;
  body.AddForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
  body.AddTorque({0.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
  Steps(25);
  const Transform& t = body.transform();
  EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(t.position().y, 0.0f);
  EXPECT_NEAR(glm::length(body.angularVelocity()), 0.0f, 1e-6f);
  // A quaternion and its negative are the same rotation, so unturned may read as w = 1 or w = -1.
  EXPECT_NEAR(std::abs(t.rotation().w), 1.0f, 1e-6f);
}

TEST_F(Bodies, KinematicBodyMovedByPhysicsMovesPushesDynamicOnes) {
  AddFloor();
  Object& pusher = AddBox("Pusher", {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
  auto& body = pusher.AddComponent<Rigidbody>();
  body.isKinematic = true;
  Object& ball = AddBall("Ball", {1.5f, 0.25f, 0.0f}, 0.25f);
  for (int i = 1; i <= 75; ++i) {
    // The target is worked out from the step number, so rounding does not pile up: 0.04 m a step,
    // 3 m after 75. The pusher's face reaches the ball after about 19 steps.
    body.MovePosition({2.0f * kStep * static_cast<float>(i), 0.5f, 0.0f});
    Steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 3.0f, 1e-4f) << "the object follows its kinematic body";
  EXPECT_GT(ball.transform().position().x, 3.0f + 0.5f) << "the ball was pushed ahead";
}

TEST_F(Bodies, CollidersOnChildObjectsMoveWithTheirBody) {
  AddFloor();
  Object& root = world.CreateObject("Cart");
  root.transform().SetPosition({0.0f, 5.0f, 0.0f});
  auto& body = root.AddComponent<Rigidbody>();
  Object& wheel = world.CreateObject("Wheel", &root);
  wheel.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  auto& sphere = wheel.AddComponent<SphereCollider>();
  sphere.SetRadius(0.5f);
  // The cart balances on a single sphere below it and could tip over if it were free to turn.
  body.constraints = kFreezeRotation;
  EXPECT_EQ(sphere.attachedRigidbody(), &body);
  Steps(150);
  EXPECT_NEAR(root.transform().position().y, 1.5f, 0.02f) << "the body rests on its child's sphere";
  EXPECT_NEAR(wheel.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, ShapesFollowTheirCollidersFromTheNextStep) {
  AddFloor();
  Object& ball = AddBall("Ball", {0.0f, 0.5f, 0.0f}, 0.5f);
  Object& cart = world.CreateObject("Cart");
  cart.transform().SetPosition({5.0f, 3.0f, 0.0f});
  cart.AddComponent<Rigidbody>().isKinematic = true;
  std::vector<BoxCollider*> sides;
  for (float z : {-1.0f, 1.0f}) {
    Object& side = world.CreateObject("Side", &cart);
    side.transform().SetLocalPosition({0.0f, 0.0f, z});
    sides.push_back(&side.AddComponent<BoxCollider>());
  }
  Steps(5);

  ball.GetComponent<SphereCollider>()->SetRadius(1.0f);
  // The cart stays at height 3, so sides 3 tall reach up to 3 + 1.5 = 4.5, where the rays below
  // must land after one step.
  for (BoxCollider* side : sides) side->SetSize(glm::vec3(0.5f, 3.0f, 0.5f));
  Steps(1);
  for (float z : {-1.0f, 1.0f}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{5.0f, 10.0f, z}, {0.0f, -1.0f, 0.0f}}, 20.0f, hit));
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-3f) << "side at z = " << z;
  }
  // Grown to radius 1 with its centre at 0.5, the ball is half a metre into the floor and needs
  // time to be pushed out and settle.
  Steps(100);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f) << "the grown ball rests higher";
}

TEST_F(Bodies, RestingBodySleepsAndWakesWhenCodeMovesIt) {
  AddFloor();
  Object& ball = AddBall("Ball", {0.0f, 0.5f, 0.0f}, 0.5f);
  auto& body = *ball.GetComponent<Rigidbody>();
  Steps(200);
  ASSERT_TRUE(body.IsSleeping());
  ball.transform().SetPosition({0.0f, 3.0f, 0.0f});
  // 0.2 s is enough to fall about 0.2 m but far too short to reach the floor and sleep again.
  Steps(10);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_LT(ball.transform().position().y, 3.0f) << "falls again from where code put it";
}

TEST_F(Bodies, DisabledBodyStopsAndItsColliderStaysInPlace) {
  Object& ball = AddBall("Ball", {0.0f, 10.0f, 0.0f}, 0.5f);
  auto& body = *ball.GetComponent<Rigidbody>();
  Steps(10);
  const glm::vec3 velocity = body.velocity();
  body.SetEnabled(false);
  const float y = ball.transform().position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(ball.transform().position().y, y);
  EXPECT_EQ(body.velocity(), velocity) << "it keeps the velocity it had";
  // Without its body the collider stands on its own, and its bounds must be where the ball
  // stopped, not where it started.
  EXPECT_EQ(ball.GetComponent<Collider>()->attachedRigidbody(), nullptr);
  EXPECT_NEAR(ball.GetComponent<Collider>()->bounds().center().y, y, 1e-4f);
}

}  // namespace
}  // namespace engine::test
