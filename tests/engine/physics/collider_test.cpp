#include <functional>

#include "engine/physics/capsule_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

struct BoundsCase {
  const char* name;
  std::function<void(Object&)> build;
  glm::vec3 parentScale;
  glm::vec3 rotationDegrees;
  glm::vec3 expectedCenter;
  glm::vec3 expectedExtents;
};

class ColliderBounds : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBounds, FollowTheObjectsWorldScaleAndRotation) {
  const BoundsCase c = GetParam();
  Object& parent = world.CreateObject("Parent");
  parent.transform().SetLocalScale(c.parentScale);
  Object& object = world.CreateObject("Shape", &parent);
  object.transform().SetPosition({1.0f, 2.0f, 3.0f});
  object.transform().SetEulerAngles(c.rotationDegrees);
  c.build(object);
  const Bounds bounds = object.GetComponent<Collider>()->bounds();
  EXPECT_NEAR(glm::length(bounds.center - c.expectedCenter), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(bounds.extents - c.expectedExtents), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderBounds,
    ::testing::Values(
        BoundsCase{"Box", [](Object& o) { o.AddComponent<BoxCollider>().size = {1, 2, 3}; }, {1, 1, 1}, {0, 0, 0},
                   {1, 2, 3}, {0.5f, 1, 1.5f}},
        BoundsCase{"BoxScaled", [](Object& o) { o.AddComponent<BoxCollider>().size = {1, 2, 3}; }, {2, 1, 1}, {0, 0, 0},
                   {1, 2, 3}, {1, 1, 1.5f}},
        BoundsCase{"BoxTurnedAboutY", [](Object& o) { o.AddComponent<BoxCollider>().size = {1, 2, 3}; }, {1, 1, 1},
                   {0, 90, 0}, {1, 2, 3}, {1.5f, 1, 0.5f}},
        BoundsCase{"BoxCentreOffset",
                   [](Object& o) {
                     auto& box = o.AddComponent<BoxCollider>();
                     box.center = {0, 1, 0};
                   },
                   {2, 2, 2}, {0, 0, 0}, {1, 4, 3}, {1, 1, 1}},
        BoundsCase{"SphereTakesTheLargestScale", [](Object& o) { o.AddComponent<SphereCollider>().radius = 0.5f; },
                   {1, 3, 1}, {0, 0, 0}, {1, 2, 3}, {1.5f, 1.5f, 1.5f}},
        BoundsCase{"CapsuleAlongX",
                   [](Object& o) {
                     auto& capsule = o.AddComponent<CapsuleCollider>();
                     capsule.direction = 0;
                     capsule.height = 4.0f;
                   },
                   {1, 1, 1}, {0, 0, 0}, {1, 2, 3}, {2, 0.5f, 0.5f}}),
    [](const ::testing::TestParamInfo<BoundsCase>& test) { return test.param.name; });

}  // namespace
}  // namespace engine::test
