/*
 * Checks that physics components still answer calls, and can be disabled and destroyed, after the
 * PhysicsSystem they ran under has gone out of scope.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine::test {
namespace {

TEST(PhysicsLifetime, ComponentsOutlivingTheirSystemKeepWorkingWithoutIt) {
  World world;
  Object& crate = world.CreateObject("Crate");
  Object& walker = world.CreateObject("Walker");
  walker.transform().SetPosition({5.0f, 1.0f, 0.0f});
  {
    PhysicsSystem physics;
    world.AddSystem(physics);
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>().SetVelocity({1.0f, 0.0f, 0.0f});
    walker.AddComponent<CharacterController>();
    world.RunFrame(1.0f / 30.0f);
    // Has to come before the closing brace ends the system's life, since the world runs another
    // frame later.
    world.RemoveSystem(physics);
  }
  ASSERT_FALSE(PhysicsSystem::HasCurrent());

  auto& body = *crate.GetComponent<Rigidbody>();
  body.AddForce({5.0f, 0.0f, 0.0f}, ForceMode::Impulse);
  // The impulse of 5 is dropped, so the velocity still equals the value set above.
  EXPECT_EQ(body.velocity(), glm::vec3(1.0f, 0.0f, 0.0f)) << "keeps what it was given";
  EXPECT_FALSE(body.IsSleeping());
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray{{0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f, hit));
  EXPECT_EQ(Physics::gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
  EXPECT_EQ(walker.GetComponent<CharacterController>()->Move({1.0f, 0.0f, 0.0f}), kCollidedNone);
  EXPECT_EQ(walker.transform().position(), glm::vec3(6.0f, 1.0f, 0.0f)) << "moves freely";

  // Nothing is asserted from here on: disabling, destroying and stepping without a system only
  // have to finish without crashing.
  crate.GetComponent<BoxCollider>()->SetEnabled(false);
  world.Destroy(crate);
  world.RunFrame(1.0f / 30.0f);
}

}  // namespace
}  // namespace engine::test
