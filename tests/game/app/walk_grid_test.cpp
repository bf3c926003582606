// The autopilot's map of the ground: props and dirt the washer cannot wash close the
// way, washable dirt only makes it dearer, so the washer walks round a patch where it
// can and washes its way through where nothing else leads on; dirt low enough to step
// onto is walked over.
#include "game/app/autopilot/walk_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "game/app/autopilot/steering.h"
#include "game/cleaning/dirt_field.h"
#include "tests/engine/physics/physics_test.h"

namespace washday::test {
namespace {

class WalkGridTest : public engine::test::PhysicsTest {
 protected:
  WalkGridTest() {
    AddFloor();
    world.CreateObject("SafeZone").transform().SetLocalScale({12.0f, 1.0f, 12.0f});
    field.Clear();
  }
  // A wall across the ground at z = 0 from the left edge to x = gapFrom and from
  // gapFrom + 2 to the right edge.
  void WallWithGap(float gapFrom) {
    AddBox("WallLeft", {(gapFrom - 6.0f) * 0.5f, 0.5f, 0.0f}, {gapFrom + 6.0f, 1.0f, 0.5f});
    AddBox("WallRight", {(gapFrom + 8.0f) * 0.5f, 0.5f, 0.0f}, {4.0f - gapFrom, 1.0f, 0.5f});
  }
  // A patch of dirt (a box a little higher than the washer steps over) in the field's slot.
  void Dirt(int slot, const glm::vec3& at, int status = DirtField::STATUS_BUSH_ACTIVE) {
    field.Place(slot, AddBox("bush" + std::to_string(slot), at, {2.0f, 0.4f, 2.0f}), nullptr, 0, status);
  }
  std::vector<glm::vec3> Route(const DirtField* dirt, bool canWash = true) {
    world.RunFrame(engine::test::kFrame);  // the colliders join the physics world
    grid.Build(world, nullptr, dirt, canWash);
    return grid.FindRoute({0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 4.0f});
  }
  static bool PassesNear(const std::vector<glm::vec3>& route, float x) {
    return std::any_of(route.begin(), route.end(),
                       [x](const glm::vec3& p) { return std::abs(p.z) < 0.3f && std::abs(p.x - x) < 1.0f; });
  }

  DirtField field;
  WalkGrid grid;
};

TEST_F(WalkGridTest, APropClosesTheWay) {
  AddBox("Wall", {0.0f, 0.5f, 0.0f}, {12.0f, 1.0f, 0.5f});
  EXPECT_TRUE(Route(&field).empty());
}

TEST_F(WalkGridTest, DirtPluggingTheOnlyGapIsWalkedThrough) {
  WallWithGap(-1.0f);
  Dirt(0, {0.0f, 0.2f, 0.0f});
  EXPECT_TRUE(Route(nullptr).empty()) << "without the dirt field the patch stands like a prop";
  const std::vector<glm::vec3> route = Route(&field);
  ASSERT_FALSE(route.empty());
  EXPECT_TRUE(PassesNear(route, 0.0f));
}

TEST_F(WalkGridTest, DirtTooStrongToWashClosesTheWay) {
  WallWithGap(-1.0f);
  Dirt(0, {0.0f, 0.2f, 0.0f}, DirtField::STATUS_BUSH_NON_ACTIVE);
  EXPECT_TRUE(Route(&field).empty());
}

TEST_F(WalkGridTest, WithAFullTankDirtClosesTheWay) {
  WallWithGap(-1.0f);
  Dirt(0, {0.0f, 0.2f, 0.0f});
  EXPECT_TRUE(Route(&field, false).empty());
}

TEST_F(WalkGridTest, DirtThatStandsIsWalkedOverOnlyWhereTheWasherCanStepOntoIt) {
  // The washer's capsule climbs steps up to its step offset (0.3 by default).
  engine::Object& washer = world.CreateObject("Washer");
  washer.transform().SetPosition({5.0f, 0.0f, -5.0f});
  washer.AddComponent<engine::CharacterController>();
  WallWithGap(-1.0f);
  const struct {
    const char* name;
    float top;
    int status;
    bool canWash;
    bool open;
  } kCases[] = {
      {"too strong to wash, low", 0.25f, DirtField::STATUS_BUSH_NON_ACTIVE, true, true},
      {"too strong to wash, high", 0.4f, DirtField::STATUS_BUSH_NON_ACTIVE, true, false},
      {"full tank, low", 0.25f, DirtField::STATUS_BUSH_ACTIVE, false, true},
      {"full tank, high", 0.4f, DirtField::STATUS_BUSH_ACTIVE, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    field.Clear();
    engine::Object& patch = AddBox(std::string("patch ") + c.name, {0.0f, c.top * 0.5f, 0.0f}, {2.0f, c.top, 2.0f});
    field.Place(0, patch, nullptr, 0, c.status);
    world.RunFrame(engine::test::kFrame);
    grid.Build(world, &washer, &field, c.canWash);
    const std::vector<glm::vec3> route = grid.FindRoute({0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 4.0f});
    EXPECT_EQ(!route.empty(), c.open);
    EXPECT_EQ(PassesNear(route, 0.0f), c.open);
    world.DestroyNow(patch);
  }
}

TEST_F(WalkGridTest, TheFirstDirtOnARouteIsWhereItMustBeWashed) {
  WallWithGap(-1.0f);
  Dirt(0, {0.0f, 0.2f, 0.0f});
  const std::optional<glm::vec3> dirt = grid.FirstDirt(Route(&field));
  ASSERT_TRUE(dirt);
  EXPECT_LT(std::abs(dirt->z), 1.0f);
  EXPECT_LT(dirt->z, 0.0f) << "the near side of the patch";
}

TEST_F(WalkGridTest, AnOpenGapIsTakenBeforeOneUnderDirt) {
  // Two gaps as far from the straight line, at x = -4 … -2 under dirt and at x = 2 … 4 clean.
  AddBox("WallLeft", {-5.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 0.5f});
  AddBox("WallMiddle", {0.0f, 0.5f, 0.0f}, {4.0f, 1.0f, 0.5f});
  AddBox("WallRight", {5.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 0.5f});
  Dirt(0, {-3.0f, 0.2f, 0.0f});
  const std::vector<glm::vec3> route = Route(&field);
  ASSERT_FALSE(route.empty());
  EXPECT_TRUE(PassesNear(route, 3.0f));
  EXPECT_FALSE(PassesNear(route, -3.0f));
}

TEST_F(WalkGridTest, RoutesAskedInTurnEachLeadToTheirOwnGoal) {
  WallWithGap(-1.0f);
  world.RunFrame(engine::test::kFrame);
  grid.Build(world, nullptr, &field, true);
  const glm::vec3 from{0.0f, 0.0f, -4.0f};
  const glm::vec3 goals[] = {{0.0f, 0.0f, 4.0f}, {-4.0f, 0.0f, 4.0f},  {4.0f, 0.0f, -4.0f},
                             {4.0f, 0.0f, 4.0f}, {-4.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 4.0f}};
  std::vector<std::vector<glm::vec3>> first;
  for (const glm::vec3& goal : goals) first.push_back(grid.FindRoute(from, goal));
  for (size_t round = 0; round < 2; ++round) {
    for (size_t i = 0; i < std::size(goals); ++i) {
      SCOPED_TRACE(i);
      const std::vector<glm::vec3> route = grid.FindRoute(from, goals[i]);
      ASSERT_GE(route.size(), 2u);
      EXPECT_LT(FlatDistance(route.front(), from), 0.5f);
      EXPECT_LT(FlatDistance(route[route.size() - 2], goals[i]), 0.5f) << "the last cell is the goal's";
      EXPECT_EQ(route, first[i]) << "the same question on the same map has the same answer";
    }
  }
}

}  // namespace
}  // namespace washday::test
