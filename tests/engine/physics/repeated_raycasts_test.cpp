#include "engine/physics/repeated_raycasts.h"

#include "engine/physics/character_controller.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

constexpr int kRays = 40;  // a row of rays down, one every half metre along x
constexpr float kReach = 9.0f;

Ray RayDown(int i) { return {{-10.0f + 0.5f * static_cast<float>(i), 8.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}; }

// The names of what a list of hits found, nearest first, and how far.
std::string Names(std::span<const RaycastHit> hits) {
  std::string names;
  for (const RaycastHit& hit : hits)
    names += (hit.collider ? hit.collider->name() : "?") + "@" + std::to_string(hit.distance) + " ";
  return names;
}

// Walks its capsule along x every frame.
class Walker : public Component {
 public:
  void Update() override { GetComponent<CharacterController>()->Move({0.4f, -0.1f, 0.0f}); }
};

class RepeatedRays : public PhysicsTest {
 public:
  using PhysicsTest::AddBall;
  using PhysicsTest::AddBox;

 protected:
  RepeatedRays() {
    AddFloor();
    AddBox("Crate", {-6.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
    AddBox("Wall", {4.0f, 1.0f, 0.0f}, {0.6f, 2.0f, 3.0f});
    AddBox("Trigger", {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f), true);
  }
  // One pass over the row, its rays cast one by one or all together; every answer is
  // checked against a fresh cast.
  void Pass(bool together = false) {
    rays.BeginPass();
    if (together) {
      std::vector<Ray> row;
      for (int i = 0; i < kRays; ++i) row.push_back(RayDown(i));
      rays.CastAll(row, kReach);
    }
    for (int i = 0; i < kRays; ++i) {
      const std::string kept = Names(rays.All(static_cast<size_t>(i), RayDown(i), kReach));
      ASSERT_EQ(kept, Names(Physics::RaycastAll(RayDown(i), kReach))) << "ray " << i;
    }
  }
  RepeatedRaycasts rays;
};

TEST_F(RepeatedRays, CastOnlyTheRaysNearWhatChanged) {
  Pass();
  EXPECT_EQ(rays.castsThisPass(), static_cast<size_t>(kRays));
  RunSeconds(0.5f);
  Pass();
  EXPECT_EQ(rays.castsThisPass(), 0u) << "nothing moved";
  world.Find("Crate")->transform().SetPosition({-5.0f, 0.5f, 0.0f});
  RunSeconds(0.1f);
  Pass();
  // The rays over its old place (x = -6.5 … -5.5) and its new one (-5.5 … -4.5).
  EXPECT_GE(rays.castsThisPass(), 4u);
  EXPECT_LE(rays.castsThisPass(), 6u);
}

// Hundreds of colliders gone at once, one of them under the rays: the kept hits are looked
// up one by one then, and those of the gone one cast anew.
TEST_F(RepeatedRays, ManyGoneAtOnce) {
  std::vector<Object*> aside;
  for (int i = 0; i < 300; ++i)
    aside.push_back(&AddBox("Aside", {0.5f * static_cast<float>(i), 0.5f, 20.0f}, glm::vec3(0.2f)));
  RunSeconds(0.1f);
  Pass();
  for (Object* box : aside) world.Destroy(*box);
  world.Destroy(*world.Find("Wall"));
  RunSeconds(0.1f);
  Pass();
  EXPECT_GE(rays.castsThisPass(), 1u);
}

// A crate pushed along the row pass after pass: the rays near it are cast anew every pass,
// so their old hits pile up and are laid out again now and then, and every answer still
// matches a fresh cast, one by one and together.
TEST_F(RepeatedRays, ManyPassesOfRaysCastAnew) {
  Object& crate = *world.Find("Crate");
  for (int pass = 0; pass < 60; ++pass) {
    crate.transform().SetPosition({-9.0f + 0.3f * static_cast<float>(pass), 0.5f, 0.0f});
    world.RunFrame(kFrame);
    Pass(pass % 3 == 0);
    if (HasFatalFailure()) return;
    EXPECT_GE(rays.castsThisPass(), pass == 0 ? static_cast<size_t>(kRays) : 2u) << pass;
  }
}

// Rays of every slant, a ball among the boxes: cast together, each ray finds what it finds
// alone, in the same order; a ray without a direction finds nothing.
TEST_F(RepeatedRays, CastTogetherAsAlone) {
  AddBall("Ball", {2.0f, 0.5f, 0.0f}, 0.5f);
  AddBox("Beside", {-6.0f, 0.5f, 0.0f}, glm::vec3(1.0f));  // two colliders where the crate is
  RunSeconds(0.1f);
  std::vector<Ray> fan;
  for (int i = 0; i < 24; ++i) {
    const float slant = -1.0f + static_cast<float>(i) / 12.0f;
    fan.push_back({{-10.0f + static_cast<float>(i), 6.0f, 0.5f * slant}, {slant, -1.0f, 0.3f * slant}});
  }
  fan.push_back({{0.0f, 6.0f, 0.0f}, glm::vec3(0.0f)});
  fan.push_back({{-12.0f, 0.5f, 0.0f}, {2.0f, 0.0f, 0.0f}});  // along the ground, through everything
  rays.BeginPass();
  rays.CastAll(fan, kReach + 20.0f);
  EXPECT_EQ(rays.castsThisPass(), fan.size());
  for (size_t i = 0; i < fan.size(); ++i)
    EXPECT_EQ(Names(rays.All(i, fan[i], kReach + 20.0f)), Names(Physics::RaycastAll(fan[i], kReach + 20.0f))) << i;
  EXPECT_EQ(rays.castsThisPass(), fan.size()) << "All answers from what CastAll cast";
  EXPECT_NE(Names(rays.All(fan.size() - 1, fan.back(), kReach + 20.0f)), "");
}

struct Edit {
  const char* name;
  void (*apply)(World& world, RepeatedRays& test);
};

void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

class EditedScene : public RepeatedRays, public ::testing::WithParamInterface<Edit> {};

// After each kind of edit the kept answers are those of a fresh cast (Pass checks them).
TEST_P(EditedScene, KeptAnswersMatchFreshCasts) {
  Pass();
  GetParam().apply(world, *this);
  for (int frame = 0; frame < 20; ++frame) {
    world.RunFrame(kFrame);
    Pass();
    if (HasFatalFailure()) return;
  }
}

TEST_P(EditedScene, KeptAnswersMatchFreshCastsWhenCastTogether) {
  Pass(true);
  GetParam().apply(world, *this);
  for (int frame = 0; frame < 20; ++frame) {
    world.RunFrame(kFrame);
    Pass(true);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditedScene,
    ::testing::Values(Edit{"MovedUnderTheRays",
                           [](World& world, RepeatedRays&) {
                             world.Find("Crate")->transform().SetPosition({-2.0f, 0.5f, 0.0f});
                           }},
                      Edit{"MovedOutOfTheRow",
                           [](World& world, RepeatedRays&) {
                             world.Find("Wall")->transform().SetPosition({4.0f, 1.0f, 5.0f});
                           }},
                      Edit{"Resized",
                           [](World& world, RepeatedRays&) {
                             auto* wall = world.Find("Wall")->GetComponent<BoxCollider>();
                             wall->SetSize({3.0f, wall->size().y, wall->size().z});
                           }},
                      Edit{"Hidden", [](World& world, RepeatedRays&) { world.Find("Crate")->SetActive(false); }},
                      Edit{"Destroyed", [](World& world, RepeatedRays&) { world.Destroy(*world.Find("Wall")); }},
                      Edit{"SwitchedOffAndOnAgainElsewhere",
                           [](World& world, RepeatedRays&) {
                             auto* box = world.Find("Crate")->GetComponent<BoxCollider>();
                             box->SetEnabled(false);
                             box->SetCenter({3.0f, 0.0f, 0.0f});
                             box->SetEnabled(true);
                           }},
                      Edit{"DestroyedWhileAnotherIsAddedAside",
                           [](World& world, RepeatedRays& test) {
                             world.Destroy(*world.Find("Wall"));
                             test.AddBox("New", {1.0f, 0.3f, 6.0f}, glm::vec3(0.5f));
                           }},
                      Edit{"Added",
                           [](World&, RepeatedRays& test) {
                             test.AddBox("New", {1.0f, 0.3f, 0.0f}, glm::vec3(0.5f));
                           }},
                      Edit{"ATriggerTurnedSolid",
                           [](World& world, RepeatedRays&) {
                             world.Find("Trigger")->GetComponent<BoxCollider>()->SetTrigger(false);
                           }},
                      Edit{"ABallRollsUnderTheRays",
                           [](World&, RepeatedRays& test) {
                             Object& ball = test.AddBall("Ball", {-9.0f, 0.3f, 0.0f}, 0.3f);
                             ball.GetComponent<Rigidbody>()->SetVelocity({12.0f, 0.0f, 0.0f});
                           }},
                      Edit{"AWalkerCrossesTheRow",
                           [](World& world, RepeatedRays&) {
                             Object& walker = world.CreateObject("Walker");
                             walker.transform().SetPosition({-3.0f, 1.0f, 0.0f});
                             walker.AddComponent<CharacterController>();
                             walker.AddComponent<Walker>();
                           }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::test
