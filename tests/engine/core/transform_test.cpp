/*
 * Checks position, rotation, scale and parenting of transforms through the public calls alone.
 * Most tests build a small tree in a fresh World, edit local or world values and compare the
 * result with numbers worked out by hand. Units are degrees, and forward is +z.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/world.h"

namespace engine {
namespace {

// Compares axis by axis, so a failure names the component that is off. The tolerance is absolute,
// not relative to the size of the value.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, EulerAnglesRoundTripInZxyOrder) {
  const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {45, 180, 270}, {350, 5, 1}, {89, 0, 0}};
  for (const glm::vec3& degrees : cases) {
    const glm::quat q = QuatFromEulerDegrees(degrees);
    const glm::quat back = QuatFromEulerDegrees(EulerDegreesFromQuat(q));
    // Rotations are compared, not angles, because different triples can mean the same turn, as 350
    // and -10 do. q and -q are also one rotation, hence the absolute value of the dot product.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << degrees.x << "," << degrees.y << "," << degrees.z;
  }
  // A turn of 90 degrees about y points forward (+z) along +x.
  ExpectNear(QuatFromEulerDegrees({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  // z is applied before x: rotating (1,0,0) by z=90 gives +y, then x=90 takes +y to +z.
  ExpectNear(QuatFromEulerDegrees({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1});
}

TEST(Transform, WorldValuesFollowTheParentChain) {
  World world;
  Object& parent = world.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  Object& child = world.CreateObject("child", &parent);
  child.transform().SetLocalPosition({0, 0, 1});
  // Scale, then turn, then move: (0,0,1) doubles to (0,0,2), the 90 degree turn takes it to
  // (2,0,0), and adding (10,0,0) gives (12,0,0).
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  child.transform().SetPosition({10, 4, 0});
  // World to local undoes the parent: (10,4,0) less (10,0,0) is (0,4,0), the turn about y leaves
  // that alone, and halving gives (0,2,0).
  ExpectNear(child.transform().localPosition(), {0, 2, 0});
}

// World poses read once are kept: every later edit anywhere up the chain must still show.
TEST(Transform, EditsUpTheChainShowInAWorldPoseReadBefore) {
  struct Case {
    const char* edit;
    void (*apply)(Transform& grandparent, Transform& parent, Transform& child);
    glm::vec3 expected;
  };
  const Case cases[] = {
      {"grandparent moves",
       [](Transform& g, Transform&, Transform&) {
         g.SetLocalPosition({2, 0, 0});
       },
       {2, 1, 1}},
      {"grandparent turns",
       [](Transform& g, Transform&, Transform&) {
         // The parent and child offsets sum to (0,1,1); the turn makes that (1,1,0), and the
         // grandparent's own (1,0,0) is added unturned.
         g.SetLocalEulerAngles({0, 90, 0});
       },
       {2, 1, 0}},
      {"parent scales",
       [](Transform&, Transform& p, Transform&) {
         // A scale acts on what hangs below, so the parent stays at (1,1,0) and only the child's
         // offset doubles.
         p.SetLocalScale({2, 2, 2});
       },
       {1, 1, 2}},
      {"parent leaves", [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr, false); }, {0, 1, 1}},
      {"child moves",
       [](Transform&, Transform&, Transform& c) {
         c.SetLocalPosition({0, 0, 3});
       },
       {1, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    World world;
    Object& grandparent = world.CreateObject("grandparent");
    grandparent.transform().SetLocalPosition({1, 0, 0});
    Object& parent = world.CreateObject("parent", &grandparent);
    parent.transform().SetLocalPosition({0, 1, 0});
    Object& child = world.CreateObject("child", &parent);
    child.transform().SetLocalPosition({0, 0, 1});
    // This read must come before the edit: without it no earlier pose could be kept, and a stale
    // one would go unnoticed.
    ExpectNear(child.transform().position(), {1, 1, 1});
    c.apply(grandparent.transform(), parent.transform(), child.transform());
    ExpectNear(child.transform().position(), c.expected);
    // The inverse direction must follow the edit too, so the child's own position maps to its
    // origin.
    ExpectNear(child.transform().InverseTransformPoint(c.expected), {0, 0, 0});
  }
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
  World world;
  Object& a = world.CreateObject("a");
  a.transform().SetLocalPosition({5, 0, 0});
  Object& b = world.CreateObject("b");
  b.transform().SetLocalPosition({1, 1, 1});
  b.SetParent(&a);
  ExpectNear(b.transform().position(), {1, 1, 1});
  // The default keeps the world pose, so the local position becomes (1,1,1) - (5,0,0).
  ExpectNear(b.transform().localPosition(), {-4, 1, 1});
  // With false the local values stay as they are, so (-4,1,1) is now read as a world position.
  b.SetParent(nullptr, false);
  ExpectNear(b.transform().position(), {-4, 1, 1});
  EXPECT_EQ(world.RootObjects().size(), 2u);
}

TEST(Transform, ParentingUnderADescendantIsRefused) {
  World world;
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b", &a);
  // Accepting this would close a loop of parents; the refusal leaves both links untouched.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST(Transform, LookAtTurnsForwardTowardTheTarget) {
  World world;
  Object& o = world.CreateObject("o");
  o.transform().SetPosition({1, 0, 1});
  o.transform().LookAt({1, 0, 5});
  ExpectNear(o.transform().forward(), {0, 0, 1});
  // The target less the position is (-4,0,0), so forward becomes -x while up stays +y.
  o.transform().LookAt({-3, 0, 1});
  ExpectNear(o.transform().forward(), {-1, 0, 0});
  ExpectNear(o.transform().up(), {0, 1, 0});
}

}  // namespace
}  // namespace engine
