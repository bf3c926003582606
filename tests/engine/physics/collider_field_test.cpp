// A day's worth of still static colliders registered in one frame, as a dirt field
// is built: every one is found by queries and triggers from the start, one removed
// before it ever took part leaves no trace, and still ones moved or reshaped by
// code long after are followed from the next step.
#include <functional>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

constexpr int kSide = 64;  // 4,096 patches a metre apart

std::string Name(int slot) { return "Bush" + std::to_string(slot); }
glm::vec3 Place(int slot) { return {static_cast<float>(slot % kSide), 0.0f, static_cast<float>(slot / kSide)}; }

class ColliderField : public PhysicsTest {
 protected:
  // Patches below one parent, in rows along x, registered in the order of their slots.
  ColliderField() : field(world.CreateObject("Bushes")) {
    for (int slot = 0; slot < kSide * kSide; ++slot) {
      Object& patch = world.CreateObject(Name(slot), &field);
      patch.transform().SetLocalPosition(Place(slot));
      patch.AddComponent<BoxCollider>().SetSize({0.6f, 0.2f, 0.6f});
      patches.push_back(&patch);
    }
  }
  // The collider straight below a point a metre above the ground, or "".
  static std::string Below(const glm::vec3& point) {
    RaycastHit hit;
    const Ray down{point + glm::vec3(0.0f, 1.0f, 0.0f), {0.0f, -1.0f, 0.0f}};
    return Physics::Raycast(down, 2.0f, hit) ? hit.collider->name() : "";
  }

  Object& field;
  std::vector<Object*> patches;
};

TEST_F(ColliderField, EveryPatchIsFoundByRaysBeforeTheFirstStep) {
  for (int slot : {0, 1, kSide - 1, kSide, 2047, 2048, kSide * kSide - 2, kSide * kSide - 1}) {
    EXPECT_EQ(Below(Place(slot)), Name(slot)) << "slot " << slot;
  }
  EXPECT_EQ(Below({0.5f, 0.0f, 0.5f}), "") << "between patches";
}

TEST_F(ColliderField, TriggerReportsExactlyThePatchesInsideIt) {
  // Over the four patches of slots 65, 66, 129 and 130.
  Object& zone = AddBox("Zone", {1.5f, 0.0f, 1.5f}, {1.5f, 1.0f, 1.5f}, true);
  zone.AddComponent<TriggerJournal>(journal);
  world.RunFrame(kFrame);
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone enter Bush129", "Zone enter Bush130", "Zone enter Bush65",
                                               "Zone enter Bush66"}));
}

TEST_F(ColliderField, PatchesSwitchedOffBeforeTheFirstStepLeaveNoTrace) {
  Object& zone = AddBox("Zone", Place(100), {0.5f, 1.0f, 0.5f}, true);
  zone.AddComponent<TriggerJournal>(journal);
  for (int slot : {100, 101, kSide * kSide - 1}) patches[static_cast<size_t>(slot)]->SetActive(false);
  world.RunFrame(kFrame);
  for (int slot : {100, 101, kSide * kSide - 1}) EXPECT_EQ(Below(Place(slot)), "") << "slot " << slot;
  for (int slot : {99, 102, kSide * kSide - 2}) EXPECT_EQ(Below(Place(slot)), Name(slot)) << "slot " << slot;
  EXPECT_EQ(journal, std::vector<std::string>{});
  patches[101]->SetActive(true);
  EXPECT_EQ(Below(Place(101)), Name(101)) << "switched on again, it takes part again";
}

struct LateChange {
  const char* name;
  std::function<void(Object& field, Object& patch)> change;
  glm::vec3 hitAt;  // where a ray finds the patch of slot 300 after the change
  bool leaves;      // whether it is gone from its first place
};

class ChangedAfterManySteps : public ColliderField, public ::testing::WithParamInterface<LateChange> {};

TEST_P(ChangedAfterManySteps, IsFollowedFromTheNextStep) {
  RunSeconds(1.0f);
  GetParam().change(field, *patches[300]);
  world.RunFrame(kFrame);
  EXPECT_EQ(Below(GetParam().hitAt), Name(300));
  if (GetParam().leaves) {
    EXPECT_EQ(Below(Place(300)), "") << "it is gone from where it was";
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedAfterManySteps,
                         ::testing::Values(LateChange{"MovedItself",
                                                      [](Object&, Object& patch) {
                                                        patch.transform().SetPosition({100.0f, 0.0f, 0.0f});
                                                      },
                                                      {100.0f, 0.0f, 0.0f},
                                                      true},
                                           LateChange{"ItsParentMoved",
                                                      [](Object& field, Object&) {
                                                        field.transform().SetPosition({0.0f, 0.0f, 200.0f});
                                                      },
                                                      Place(300) + glm::vec3(0.0f, 0.0f, 200.0f), true},
                                           LateChange{"MovedToAnotherParent",
                                                      [](Object&, Object& patch) {
                                                        Object& other = patch.world().CreateObject("Elsewhere");
                                                        other.transform().SetPosition({0.0f, 0.0f, -50.0f});
                                                        patch.transform().SetParent(&other.transform(), false);
                                                      },
                                                      Place(300) + glm::vec3(0.0f, 0.0f, -50.0f), true},
                                           LateChange{"Widened",
                                                      [](Object&, Object& patch) {
                                                        patch.GetComponent<BoxCollider>()->SetSize({0.6f, 0.2f, 3.0f});
                                                      },
                                                      Place(300) + glm::vec3(0.0f, 0.0f, 0.45f), false}),
                         [](const ::testing::TestParamInfo<LateChange>& change) {
                           return std::string(change.param.name);
                         });

}  // namespace
}  // namespace engine::test
