/*
 * Checks which enter and leave events triggers report, and how often. TriggerJournal components
 * write lines such as "Zone enter Crate" into one shared journal, the receiving object first, and
 * the tests count lines or compare the whole list. Only objects given a journal write, so a pair
 * shows one line or two depending on who carries one. The scenes cover walking, falling and still
 * colliders, then shapes close to a box's surface, and lastly the ways in which an overlap can
 * end.
 */
#include <functional>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

class Triggers : public PhysicsTest {
 protected:
  // A trigger box that writes down what it meets. Objects added with AddBox or AddBall stay silent
  // unless the test gives them a journal of their own.
  Object& AddZone(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    Object& zone = AddBox(name, position, size, true);
    zone.AddComponent<TriggerJournal>(journal);
    return zone;
  }
  // The lines in the order they were written, for checking that an enter came before its leave.
  ptrdiff_t Index(const std::string& line) const {
    // A line that was never written gives the journal's size, which is later than any real line,
    // so comparing two indices means something only once both lines are known to exist.
    return std::find(journal.begin(), journal.end(), line) - journal.begin();
  }
};

TEST_F(Triggers, PlayerWalkingThroughReportsOneEnterAndOneLeave) {
  AddFloor();
  AddZone("DustBox0", {5.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  Object& player = world.CreateObject("Myself");
  player.transform().SetPosition({0.0f, 1.1f, 0.0f});
  auto& walker = player.AddComponent<CharacterController>();
  // The body the stations recognise: a capsule below the walker, carried by a kinematic body.
  Object& inner = world.CreateObject("MyselfInner", &player);
  auto& body = inner.AddComponent<CapsuleCollider>();
  body.SetRadius(0.4f);
  body.SetHeight(1.8f);
  inner.AddComponent<Rigidbody>().isKinematic = true;
  // The player object itself gets no journal, so its own capsule shows up only in the lines the
  // zone writes.
  inner.AddComponent<TriggerJournal>(journal);

  for (int frame = 0; frame < 120; ++frame) {
    world.RunFrame(kFrame);
    // The downward part keeps the walker pressed to the floor. The zone spans x from 4 to 6, so
    // passing x = 10 means the walker has gone right through it.
    walker.Move(glm::vec3(3.0f, -5.0f, 0.0f) * kFrame);
  }

  EXPECT_GT(player.transform().position().x, 10.0f) << "neither the trigger nor its own body stops the walker";
  // The walker and its child make two separate pairs with the zone, each named after the object
  // that carries the collider, so neither may be counted under the other's name.
  EXPECT_EQ(Count("DustBox0 enter MyselfInner"), 1u);
  EXPECT_EQ(Count("DustBox0 exit MyselfInner"), 1u);
  EXPECT_LT(Index("DustBox0 enter MyselfInner"), Index("DustBox0 exit MyselfInner"));
  EXPECT_EQ(Count("MyselfInner enter DustBox0"), 1u);
  EXPECT_EQ(Count("MyselfInner exit DustBox0"), 1u);
  // The walker's own capsule is a collider too.
  EXPECT_EQ(Count("DustBox0 enter Myself"), 1u);
  EXPECT_EQ(Count("DustBox0 exit Myself"), 1u);
}

TEST_F(Triggers, FallingBodyReportsItsOwnName) {
  AddFloor();
  AddZone("Zone", {0.0f, 3.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
  AddBall("Drop", {0.0f, 6.0f, 0.0f}, 0.25f).AddComponent<TriggerJournal>(journal);
  // The ball touches the zone's top with its centre at 3.75, after about 0.7 s, and leaves below
  // at 2.25, after about 0.9 s. Two seconds also cover the landing, which must add no line.
  RunSeconds(2.0f);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Zone enter Drop", "Drop enter Zone", "Zone exit Drop", "Drop exit Zone"}));
}

// Neither object has a rigidbody: an overlap with a trigger must be found even when both sides are
// still and one was merely placed elsewhere by code.
TEST_F(Triggers, StaticColliderMovedIntoATriggerByCodeEntersIt) {
  AddZone("Zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  Object& crate = AddBox("Crate", {5.0f, 0.0f, 0.0f}, glm::vec3(0.5f));
  RunSeconds(0.1f);
  EXPECT_TRUE(journal.empty());
  crate.transform().SetPosition({0.5f, 0.0f, 0.0f});
  RunSeconds(0.1f);
  // One line only, as the crate has no journal. Comparing the whole list also rules out a repeated
  // enter in later steps.
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone enter Crate"}));
}

// A trigger keeps the still colliders its box overlaps from step to step: one that joins
// later, within a trigger that has long stood, is found all the same.
TEST_F(Triggers, StaticColliderAddedInsideASettledTriggerEntersIt) {
  AddZone("Zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  // Spans x from 2.75 to 3.25, clear of the zone's face at 1, so it must not appear in the
  // journal.
  AddBox("Near", {3.0f, 0.0f, 0.0f}, glm::vec3(0.5f));
  RunSeconds(1.0f);
  AddBox("Crate", {0.5f, 0.0f, 0.0f}, glm::vec3(0.5f));
  RunSeconds(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone enter Crate"}));
}

// A still trigger and a still collider are tested again only once either is placed anew;
// the crate starts inside the turned zone's box but outside its shape.
TEST_F(Triggers, StillCollidersAreTestedAgainOnceEitherIsPlacedAnew) {
  Object& zone = AddZone("Zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  zone.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  // Turned by 45 degrees, the zone has its faces 1 away along the diagonals, while its bounding
  // box reaches 1.41 along x and z. The crate's nearest corner (1.1, 1.1) is 1.56 out on the
  // diagonal: within the bounds, outside the shape.
  Object& crate = AddBox("Crate", {1.2f, 0.0f, 1.2f}, glm::vec3(0.2f));
  RunSeconds(0.2f);
  EXPECT_TRUE(journal.empty());
  // The crate's centre is now 0.71 out on the diagonal, inside the face at 1.
  crate.transform().SetPosition({0.5f, 0.0f, 0.5f});
  RunSeconds(0.2f);
  crate.transform().SetPosition({1.2f, 0.0f, 1.2f});
  RunSeconds(0.2f);
  zone.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Turning back alone would not be enough: the zone would reach 1 and the crate begins at 1.1.
  // Scaled to 1.5 it takes the crate in, so this enter comes from moving the zone, not the crate.
  zone.transform().SetLocalScale(glm::vec3(1.5f));
  RunSeconds(0.2f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone enter Crate", "Zone exit Crate", "Zone enter Crate"}));
}

// Both boxes are solid and both keep a journal, so a line from either would mean that overlapping
// alone counts as a trigger event.
TEST_F(Triggers, OverlappingStaticCollidersReportNothing) {
  AddBox("A", {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f)).AddComponent<TriggerJournal>(journal);
  AddBox("B", {0.5f, 0.0f, 0.0f}, glm::vec3(2.0f)).AddComponent<TriggerJournal>(journal);
  RunSeconds(0.2f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Triggers, TwoOverlappingTriggersMakeOnePair) {
  AddZone("A", {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f));
  AddZone("B", {0.5f, 0.0f, 0.0f}, glm::vec3(2.0f));
  RunSeconds(0.2f);
  EXPECT_EQ(Count("A enter B"), 1u);
  EXPECT_EQ(Count("B enter A"), 1u);
  // The total rules out the pair being found once from each side, which would write the two lines
  // twice.
  EXPECT_EQ(journal.size(), 2u);
}

// A ball of radius 0.25, a capsule 1.8 tall of radius 0.4 (standing, or lying along x), or the
// convex hull of a cube's corners 0.5 across, near
// a box of 2 x 2 x 2 at the origin turned about the vertical; either one is the trigger. Past an
// edge or a corner only the rounded distance counts.
enum class Near { Ball, StandingCapsule, LyingCapsule, Hull };

struct NearBoxCase {
  const char* name;
  Near shape;
  glm::vec3 centre;
  // Turns the box, not the near shape. At 45 degrees the box has an edge at 1.41 on the x axis and
  // its faces 1 away along the diagonals.
  float turnDegrees;
  bool nearIsTrigger;
  bool touching;
};

class NearBox : public Triggers, public ::testing::WithParamInterface<NearBoxCase> {
 protected:
  // Makes the near shape with a rigidbody in every branch, because the test fetches that component
  // without checking for it. AddBall brings its own; the hull and the capsules get one here.
  Object& AddNear(const NearBoxCase& c) {
    if (c.shape == Near::Ball) return AddBall("Near", c.centre, 0.25f);
    Object& object = world.CreateObject("Near");
    object.transform().SetPosition(c.centre);
    if (c.shape == Near::LyingCapsule) {
      // A capsule stands along y; a quarter turn about z lays it along x.
      object.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    if (c.shape == Near::Hull) {
      auto cube = std::make_shared<MeshData>();
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the signs of x, y and z: corner 5 is (0.25, -0.25,
        // 0.25). No indices are given, so the hull has to come from the points alone.
        cube->positions.push_back(
            {corner & 1 ? 0.25f : -0.25f, corner & 2 ? 0.25f : -0.25f, corner & 4 ? 0.25f : -0.25f});
      }
      auto& hull = object.AddComponent<MeshCollider>();
      hull.convex = true;
      hull.SetMesh(cube);
      object.AddComponent<Rigidbody>();
      return object;
    }
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(1.8f);
    object.AddComponent<Rigidbody>();
    return object;
  }
};

TEST_P(NearBox, EntersOnlyWhereTheShapesMeet) {
  const NearBoxCase& c = GetParam();
  // Exactly one of the two is the trigger, and only that one gets the journal, so the expected
  // line begins with its name.
  Object& box = AddBox("Box", {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f), !c.nearIsTrigger);
  box.transform().SetRotation(glm::angleAxis(glm::radians(c.turnDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
  Object& near = AddNear(c);
  // A body left to gravity would drop about 0.2 m during the run, more than the gaps that many
  // cases depend on.
  near.GetComponent<Rigidbody>()->isKinematic = true;
  near.GetComponent<Collider>()->SetTrigger(c.nearIsTrigger);
  (c.nearIsTrigger ? near : box).AddComponent<TriggerJournal>(journal);
  RunSeconds(0.2f);
  const std::string enter = c.nearIsTrigger ? "Near enter Box" : "Box enter Near";
  EXPECT_EQ(Count(enter), c.touching ? 1u : 0u);
}

// Box faces lie at 1. A ball at (1.15, 1.15) is 0.21 from the edge and touches; at (1.2, 1.2, 1.2)
// it is 0.35 from the corner and does not, though their bounding boxes overlap. A capsule's height
// includes its caps: standing at 1.85 its lowest point is 0.95, at 2.0 it is 1.1. The lying one
// has its inner line end at x = 1, right above the edge, so 0.35 touches and 0.45 does not. The
// hull at 1.25 meets the face exactly, and that counts as touching.
INSTANTIATE_TEST_SUITE_P(
    Places, NearBox,
    ::testing::Values(
        NearBoxCase{"BallInside", Near::Ball, {0.0f, 0.0f, 0.0f}, 0.0f, false, true},
        NearBoxCase{"BallAcrossAFace", Near::Ball, {1.2f, 0.0f, 0.0f}, 0.0f, false, true},
        NearBoxCase{"BallClearOfAFace", Near::Ball, {1.3f, 0.0f, 0.0f}, 0.0f, false, false},
        NearBoxCase{"BallAcrossAnEdge", Near::Ball, {1.15f, 1.15f, 0.0f}, 0.0f, false, true},
        NearBoxCase{"BallClearOfACornerWithinItsBox", Near::Ball, {1.2f, 1.2f, 1.2f}, 0.0f, false, false},
        NearBoxCase{"BallInsideTheTurnedBox", Near::Ball, {1.3f, 0.0f, 0.0f}, 45.0f, false, true},
        NearBoxCase{"BallClearOfTheTurnedBox", Near::Ball, {1.2f, 0.0f, 1.2f}, 45.0f, false, false},
        NearBoxCase{"BallTriggerAcrossAFace", Near::Ball, {0.0f, 0.0f, -1.2f}, 0.0f, true, true},
        NearBoxCase{"BallTriggerClearOfACorner", Near::Ball, {1.2f, 1.2f, 1.2f}, 0.0f, true, false},
        NearBoxCase{"CapsuleBesideAFace", Near::StandingCapsule, {1.35f, 0.0f, 0.0f}, 0.0f, false, true},
        NearBoxCase{"CapsuleClearOfAFace", Near::StandingCapsule, {1.5f, 0.0f, 0.0f}, 0.0f, false, false},
        NearBoxCase{"CapsuleOnTop", Near::StandingCapsule, {0.0f, 1.85f, 0.0f}, 0.0f, false, true},
        NearBoxCase{"CapsuleClearAbove", Near::StandingCapsule, {0.0f, 2.0f, 0.0f}, 0.0f, false, false},
        NearBoxCase{"CapsuleClearOfACorner", Near::StandingCapsule, {1.3f, 1.8f, 1.3f}, 0.0f, false, false},
        NearBoxCase{"LyingCapsuleOverAnEdge", Near::LyingCapsule, {1.5f, 1.35f, 0.0f}, 0.0f, false, true},
        NearBoxCase{"LyingCapsuleClearOfAnEdge", Near::LyingCapsule, {1.5f, 1.45f, 0.0f}, 0.0f, false, false},
        NearBoxCase{"HullInside", Near::Hull, {0.0f, 0.0f, 0.0f}, 0.0f, false, true},
        NearBoxCase{"HullAcrossAFace", Near::Hull, {1.25f, 0.0f, 0.0f}, 0.0f, false, true},
        NearBoxCase{"HullClearOfAFace", Near::Hull, {1.4f, 0.0f, 0.0f}, 0.0f, false, false},
        NearBoxCase{"HullClearOfTheTurnedBox", Near::Hull, {1.2f, 0.0f, 1.2f}, 45.0f, false, false},
        NearBoxCase{"CapsuleTriggerBesideTheTurnedBox", Near::StandingCapsule, {1.7f, 0.0f, 0.0f}, 45.0f, true, true}),
    [](const ::testing::TestParamInfo<NearBoxCase>& test) { return test.param.name; });

struct LeaveCase {
  const char* name;
  const char* leave;  // the line that must be written once
  // True for switching off or turning solid, which must report within the call. Destroying an
  // object or component and moving it must not have reported yet when the call returns.
  bool atOnce;        // written by the call itself, not by a later step or the frame's end
  std::function<void(World&, Object& zone, Object& crate)> act;
};

class Leaving : public Triggers, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, IsReportedOnceWhenAColliderStopsTakingPart) {
  Object& zone = AddZone("Zone", {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f));
  Object& crate = AddBox("Crate", {0.0f, 0.0f, 0.0f}, glm::vec3(0.5f));
  // The crate writes too, so that a leave can be read from its side in the cases where the zone is
  // what stops being a trigger.
  crate.AddComponent<TriggerJournal>(journal);
  // One frame has to be enough for the enter: without a pair already made there would be nothing
  // to leave.
  world.RunFrame(kFrame);
  ASSERT_EQ(Count("Zone enter Crate"), 1u);

  GetParam().act(world, zone, crate);
  EXPECT_EQ(Count(GetParam().leave), GetParam().atOnce ? 1u : 0u);
  // Gives the delayed causes time to report, and shows that those already reported are not written
  // a second time by a later step.
  RunSeconds(0.2f);
  EXPECT_EQ(Count(GetParam().leave), 1u);
  EXPECT_EQ(Count("Zone enter Crate"), 1u) << "nothing enters again";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, Leaving,
    ::testing::Values(
        LeaveCase{"ColliderDisabled", "Zone exit Crate", true,
                  [](World&, Object&, Object& crate) { crate.GetComponent<Collider>()->SetEnabled(false); }},
        LeaveCase{"ObjectDeactivated", "Zone exit Crate", true,
                  [](World&, Object&, Object& crate) { crate.SetActive(false); }},
        LeaveCase{"ObjectDestroyed", "Zone exit Crate", false,
                  [](World& world, Object&, Object& crate) { world.Destroy(crate); }},
        LeaveCase{"ColliderDestroyed", "Zone exit Crate", false,
                  [](World& world, Object&, Object& crate) { world.Destroy(*crate.GetComponent<Collider>()); }},
        LeaveCase{"TriggerDisabled", "Crate exit Zone", true,
                  [](World&, Object& zone, Object&) { zone.GetComponent<Collider>()->SetEnabled(false); }},
        LeaveCase{"TriggerTurnedSolid", "Crate exit Zone", true,
                  [](World&, Object& zone, Object&) { zone.GetComponent<Collider>()->SetTrigger(false); }},
        LeaveCase{"MovedApart", "Zone exit Crate", false,
                  [](World&, Object&, Object& crate) {
                    // Far outside the zone, which ends at 1. Only the next step compares the
                    // places again, so nothing is written yet.
                    crate.transform().SetPosition({5.0f, 0.0f, 0.0f});
                  }}),
    [](const ::testing::TestParamInfo<LeaveCase>& test) { return test.param.name; });

}  // namespace
}  // namespace engine::test
