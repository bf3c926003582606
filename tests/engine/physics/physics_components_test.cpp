/*
 * Checks that scene text can declare physics components and that the fields it names reach the
 * created objects. The suite first registers the component types in the shared registry; a JSON
 * prefab is then parsed, instantiated in the fixture's world and read back component by component.
 * A separate test repeats the registration and listens for warnings.
 */
#include "engine/physics/physics_components.h"

#include "engine/core/log.h"
#include "engine/data/scene_file.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

class PhysicsComponents : public PhysicsTest {
 protected:
  // Runs once before the first test of the suite, so the type names in the scene text are known by
  // the time it is instantiated.
  static void SetUpTestSuite() { RegisterPhysicsComponents(ComponentRegistry::Instance()); }
};

TEST_F(PhysicsComponents, AreDeclaredInPrefabsWithTheirFields) {
  const FileTemplate file = ParseSceneText(R"({
    "name": "DustBox0", "position": [0, 0, 4],
    "components": [ { "type": "Rigidbody", "mass": 3, "isKinematic": true, "useGravity": false, "constraints": 112 } ],
    "children": [
      { "name": "Trigger", "components": [ { "type": "BoxCollider", "size": [2, 1, 2], "center": [0, 0.5, 0], "isTrigger": true } ] },
      { "name": "Body", "components": [ { "type": "CapsuleCollider", "radius": 0.3, "height": 1.5, "direction": 2 },
                                        { "type": "SphereCollider", "radius": 0.25, "enabled": false },
                                        { "type": "MeshCollider", "convex": true } ] },
      { "name": "Walker", "components": [ { "type": "CharacterController", "stepOffset": 0.2, "slopeLimit": 30,
                                            "skinWidth": 0.05, "radius": 0.4, "height": 1.6, "center": [0, 0.8, 0] } ] }
    ] })",
                                           "prefabs/DustBox0.json", true);
  // The text holds a single root object, so the front of the result is DustBox0.
  Object& root = *Instantiate(world, file).front();

  const auto& body = *root.GetComponent<Rigidbody>();
  EXPECT_EQ(body.mass, 3.0f);
  EXPECT_TRUE(body.isKinematic);
  EXPECT_FALSE(body.useGravity);
  // The scene text gives this as the plain number 112, which therefore has to stay equal to the
  // constant.
  EXPECT_EQ(body.constraints, kFreezeRotation);

  const auto& trigger = *root.FindChild("Trigger")->GetComponent<BoxCollider>();
  EXPECT_TRUE(trigger.isTrigger());
  EXPECT_EQ(trigger.size(), glm::vec3(2, 1, 2));
  EXPECT_EQ(trigger.center(), glm::vec3(0, 0.5f, 0));

  Object& parts = *root.FindChild("Body");
  const auto& capsule = *parts.GetComponent<CapsuleCollider>();
  EXPECT_EQ(capsule.radius(), 0.3f);
  EXPECT_EQ(capsule.height(), 1.5f);
  EXPECT_EQ(capsule.direction(), 2);
  // The capsule's own object has no Rigidbody, so the body found is the one on its parent, the
  // root.
  EXPECT_EQ(capsule.attachedRigidbody(), &body);
  // GetComponent has to return the collider even though it is disabled, or this would dereference
  // null.
  EXPECT_FALSE(parts.GetComponent<SphereCollider>()->enabled());
  EXPECT_TRUE(parts.GetComponent<MeshCollider>()->convex);

  const auto& walker = *root.FindChild("Walker")->GetComponent<CharacterController>();
  EXPECT_EQ(walker.stepOffset, 0.2f);
  EXPECT_EQ(walker.slopeLimit, 30.0f);
  EXPECT_EQ(walker.skinWidth, 0.05f);
  EXPECT_EQ(walker.radius, 0.4f);
  EXPECT_EQ(walker.height, 1.6f);
  EXPECT_EQ(walker.center, glm::vec3(0, 0.8f, 0));
}

TEST_F(PhysicsComponents, RegisteringTwiceWarnsOfNothing) {
  int warnings = 0;
  const int listener =
      Log::AddListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  // The suite setup has already registered everything, so this call is the repeat. The listener
  // refers to the local counter and has to be removed before the test returns.
  RegisterPhysicsComponents(ComponentRegistry::Instance());
  Log::RemoveListener(listener);
  EXPECT_EQ(warnings, 0);
}

}  // namespace
}  // namespace engine::test
