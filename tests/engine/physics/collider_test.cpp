/*
 * Checks the world-space bounds that box, sphere and capsule colliders report once parent scale,
 * rotation and the shape's own centre are combined. Each case carries a ColliderShape, which a
 * helper turns into the matching component through its setters. No frame is run, so the bounds
 * have to be right straight after setup.
 */
#include "engine/physics/capsule_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

using Kind = ColliderShape::Kind;

// Adds the collider component that asks for the given shape.
void AddCollider(Object& object, const ColliderShape& shape) {
  if (shape.kind == Kind::Box) {
    auto& box = object.AddComponent<BoxCollider>();
    box.SetCenter(shape.center);
    box.SetSize(shape.size);
  } else if (shape.kind == Kind::Sphere) {
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.SetCenter(shape.center);
    sphere.SetRadius(shape.radius);
  } else {
    // Takes every kind that is not a box or a sphere, so a newly added kind would be built as a
    // capsule.
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetCenter(shape.center);
    capsule.SetRadius(shape.radius);
    capsule.SetHeight(shape.height);
    capsule.SetDirection(shape.direction);
  }
}

struct BoundsCase {
  const char* name;
  ColliderShape shape;
  glm::vec3 parentScale;
  glm::vec3 rotationDegrees;
  glm::vec3 expectedCenter;
  // Half sizes along the world axes: an unscaled box of size {1, 2, 3} expects {0.5, 1, 1.5}.
  glm::vec3 expectedExtents;
};

class ColliderBounds : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBounds, FollowTheObjectsWorldScaleAndRotation) {
  const BoundsCase c = GetParam();
  Object& parent = world.CreateObject("Parent");
  parent.transform().SetLocalScale(c.parentScale);
  Object& object = world.CreateObject("Shape", &parent);
  // Sets the world position after the parent is scaled, so the scale does not shift the object
  // itself. It does stretch the shape's centre: with scale 2 and centre {0, 1, 0}, y becomes 2 + 1
  // * 2 = 4.
  object.transform().SetPosition({1.0f, 2.0f, 3.0f});
  object.transform().SetEulerAngles(c.rotationDegrees);
  AddCollider(object, c.shape);
  const Bounds bounds = object.GetComponent<Collider>()->bounds();
  EXPECT_NEAR(glm::length(bounds.center() - c.expectedCenter), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(bounds.extents() - c.expectedExtents), 0.0f, 1e-3f);
}

// A quarter turn about y swaps the box's x and z extents. A sphere of radius 0.5 under scale {1,
// 3, 1} grows to 1.5 on all axes. A capsule of height 0.5 and radius 1 cannot be shorter than its
// width, so its extents are 1 throughout.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderBounds,
    ::testing::Values(
        BoundsCase{"Box", {.kind = Kind::Box, .size = {1, 2, 3}}, {1, 1, 1}, {0, 0, 0}, {1, 2, 3}, {0.5f, 1, 1.5f}},
        BoundsCase{"BoxScaled", {.kind = Kind::Box, .size = {1, 2, 3}}, {2, 1, 1}, {0, 0, 0}, {1, 2, 3}, {1, 1, 1.5f}},
        BoundsCase{
            "BoxTurned", {.kind = Kind::Box, .size = {1, 2, 3}}, {1, 1, 1}, {0, 90, 0}, {1, 2, 3}, {1.5f, 1, 0.5f}},
        BoundsCase{
            "BoxCentreScaled", {.kind = Kind::Box, .center = {0, 1, 0}}, {2, 2, 2}, {0, 0, 0}, {1, 4, 3}, {1, 1, 1}},
        BoundsCase{
            "SphereTakesLargestScale", {.kind = Kind::Sphere}, {1, 3, 1}, {0, 0, 0}, {1, 2, 3}, {1.5f, 1.5f, 1.5f}},
        BoundsCase{"CapsuleAlongX",
                   {.kind = Kind::Capsule, .height = 4, .direction = 0},
                   {1, 1, 1},
                   {0, 0, 0},
                   {1, 2, 3},
                   {2, 0.5f, 0.5f}},
        BoundsCase{"CapsuleShorterThanItsWidth",
                   {.kind = Kind::Capsule, .radius = 1, .height = 0.5f},
                   {1, 1, 1},
                   {0, 0, 0},
                   {1, 2, 3},
                   {1, 1, 1}}),
    [](const ::testing::TestParamInfo<BoundsCase>& test) { return test.param.name; });

}  // namespace
}  // namespace engine::test
