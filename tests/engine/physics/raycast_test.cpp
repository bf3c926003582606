/*
 * Checks single rays and RaycastAll against colliders placed at known distances. All tests but the
 * mesh one shoot the same ray, built by the fixture from a camera, so the name of the collider hit
 * tells which one answered. New colliders, layer changes and replaced meshes are expected to show
 * in a query at once, while moving an existing collider shows only after the next frame.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

class Rays : public PhysicsTest {
 protected:
  // A camera behind and above the origin looking at it; the ray through the screen centre is its forward.
  Rays() {
    Object& camera = world.CreateObject("Camera");
    camera.transform().SetPosition({0.0f, 6.0f, -8.0f});
    camera.transform().LookAt(glm::vec3(0.0f));
    // The camera is 10 from the origin (6, 8, 10), so the ray runs along (0, -0.6, 0.8) and
    // GetPoint(5) is (0, 3, -4).
    centreRay = {camera.transform().position(), camera.transform().forward()};
  }
  // Gives the nearest collider's name, or an empty string on a miss, so that a whole query
  // compares as one value.
  std::string Hit(uint32_t mask = kAllLayers, TriggerQuery triggers = TriggerQuery::Ignore, float reach = 100.0f) {
    RaycastHit hit;
    return Physics::Raycast(centreRay, reach, hit, mask, triggers) ? hit.collider->name() : "";
  }
  Ray centreRay;
};

TEST_F(Rays, RayThroughTheScreenCentreHitsTheObjectInFront) {
  AddBox("Front", centreRay.GetPoint(5.0f), glm::vec3(1.0f));
  AddBox("Behind", centreRay.GetPoint(9.0f), glm::vec3(1.0f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(centreRay, 100.0f, hit));
  EXPECT_EQ(hit.collider->name(), "Front");
  // The distance runs to the surface, not the centre: the near face is met 0.5 / 0.8 = 0.625
  // earlier, at about 4.375.
  EXPECT_LT(hit.distance, 5.0f);
  EXPECT_GT(hit.distance, 5.0f - 0.87f);  // within half the box's diagonal of its centre
  EXPECT_NEAR(glm::length(hit.point - centreRay.GetPoint(hit.distance)), 0.0f, 1e-4f);
  EXPECT_LT(glm::dot(hit.normal, centreRay.direction), 0.0f) << "the normal faces the camera";

  const std::vector<RaycastHit> all = Physics::RaycastAll(centreRay, 100.0f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->name(), "Front");
  EXPECT_EQ(all[1].collider->name(), "Behind");
}

TEST_F(Rays, SeeOnlyTheLayersTriggersAndDistanceAskedFor) {
  Object& veil = AddBox("Veil", centreRay.GetPoint(3.0f), glm::vec3(1.0f), true);
  Object& front = AddBox("Front", centreRay.GetPoint(5.0f), glm::vec3(1.0f));
  front.SetLayer(3);
  AddBox("Behind", centreRay.GetPoint(9.0f), glm::vec3(1.0f));
  veil.SetLayer(0);
  struct Case {
    uint32_t mask;
    TriggerQuery triggers;
    float reach;
    std::string expected;
  };
  // The ray meets Veil at about 2.4 and Front at about 4.4. A reach of 4 therefore gets only to
  // the trigger, which Ignore skips. Leaving out layer 3 lets the ray go on to Behind.
  const Case cases[] = {
      {kAllLayers, TriggerQuery::Ignore, 100.0f, "Front"},  {kAllLayers, TriggerQuery::Collide, 100.0f, "Veil"},
      {~(1u << 3), TriggerQuery::Ignore, 100.0f, "Behind"}, {1u << 3, TriggerQuery::Ignore, 100.0f, "Front"},
      {kAllLayers, TriggerQuery::Ignore, 4.0f, ""},         {0u, TriggerQuery::Collide, 100.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected + " with mask " + std::to_string(c.mask));
    EXPECT_EQ(Hit(c.mask, c.triggers, c.reach), c.expected);
  }
}

TEST_F(Rays, StartingInsideAColliderPassesThroughIt) {
  AddBox("Around", centreRay.origin, glm::vec3(2.0f));
  AddBox("Front", centreRay.GetPoint(5.0f), glm::vec3(1.0f));
  EXPECT_EQ(Hit(), "Front");
}

TEST_F(Rays, FindColliderOnAChildOfABody) {
  Object& cart = world.CreateObject("Cart");
  // Both objects are placed before their colliders are added: no step runs before the rays, so a
  // later move would not show.
  cart.transform().SetPosition(centreRay.GetPoint(6.0f));
  cart.AddComponent<Rigidbody>().isKinematic = true;
  cart.AddComponent<SphereCollider>().SetRadius(0.3f);
  Object& shield = world.CreateObject("Shield", &cart);
  shield.transform().SetPosition(centreRay.GetPoint(4.0f));
  shield.AddComponent<BoxCollider>();
  EXPECT_EQ(Hit(), "Shield");
  shield.SetActive(false);
  EXPECT_EQ(Hit(), "Cart");
}

TEST_F(Rays, FollowCollidersMovedByCodeFromTheNextStep) {
  Object& box = AddBox("Box", centreRay.GetPoint(5.0f), glm::vec3(1.0f));
  world.RunFrame(kFrame);
  box.transform().SetPosition({20.0f, 0.0f, 0.0f});
  EXPECT_EQ(Hit(), "Box") << "until the next step the physics world has it where it was";
  world.RunFrame(kFrame);
  EXPECT_EQ(Hit(), "");
}

// A square of side 2 in two triangles sharing the diagonal 0-2. The index order makes both normals
// point up, which the test's normal check relies on.
std::shared_ptr<MeshData> Quad(float height) {
  auto mesh = std::make_shared<MeshData>();
  mesh->positions = {{-1, height, -1}, {1, height, -1}, {1, height, 1}, {-1, height, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

TEST_F(Rays, HitMeshCollidersAtTheirScaleAndAfterTheMeshIsReplaced) {
  Object& ground = world.CreateObject("SafeZone");
  ground.transform().SetLocalScale(glm::vec3(3.0f));
  auto& mesh = ground.AddComponent<MeshCollider>();
  mesh.SetMesh(Quad(0.0f));
  const Ray down{{2.5f, 10.0f, 2.5f}, {0.0f, -1.0f, 0.0f}};  // inside the quad only once it is scaled

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, 20.0f, hit));
  EXPECT_EQ(hit.collider->name(), "SafeZone");
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

  // The height is in local space: 1 times the scale of 3 puts the surface at 3.
  mesh.SetMesh(Quad(1.0f));
  ASSERT_TRUE(Physics::Raycast(down, 20.0f, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);

  mesh.SetMesh(std::make_shared<MeshData>());
  EXPECT_FALSE(Physics::Raycast(down, 20.0f, hit)) << "an empty mesh collides with nothing";
}

}  // namespace
}  // namespace engine::test
