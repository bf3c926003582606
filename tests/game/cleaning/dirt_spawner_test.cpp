// The two dirt spawners on targets built in code: where the scatter puts its pieces
// in a sphere, a capsule or over a renderer box, the grid's points and edges, that a
// second run replaces the first, and the warnings that leave a target as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "game/cleaning/dirt_prefab_grid_spawner.h"
#include "game/cleaning/dirt_prefab_spawner.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/game/leveldata/log_watch.h"

namespace washday::test {
namespace {

// A world with two templates of its own: "piece" turned (10, 0, 20) and scaled 2, and "other".
class SpawnerTest : public ::testing::Test {
 protected:
  // The asset cache is one shared instance, so the two template files must be on disk before a
  // spawner loads them, and the destructor has to undo SetRoot. Adding the physics system first
  // lets the colliders made by the tests find it in the world.
  SpawnerTest() {
    world.AddSystem(physics);
    std::filesystem::create_directories(assets / "prefabs");
    std::ofstream(assets / "prefabs" / "piece.json") << R"({"name": "piece", "rotation": [10, 0, 20], "scale": 2})";
    std::ofstream(assets / "prefabs" / "other.json") << R"({"name": "other"})";
    engine::AssetCache::Instance().SetRoot(assets);
  }
  // Puts the shipped assets back. Without this, later tests in the same program would look up
  // their prefabs in this fixture's folder.
  ~SpawnerTest() override { engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR); }

  // A target with a renderer of the built-in box, at a pose.
  engine::Object& Target(const glm::vec3& at, const glm::vec3& scale) {
    // The built-in box spans one unit, so the scale is also the box's size in the world: scale 4
    // at x 10 covers 8 to 12.
    engine::Object& target = world.CreateObject("Target");
    target.transform().SetPosition(at);
    target.transform().SetLocalScale(scale);
    target.AddComponent<engine::MeshRenderer>().mesh = engine::MeshLibrary::Get("box");
    return target;
  }
  // The new pieces' objects.
  static std::vector<engine::Object*> Objects(const std::vector<SpawnedPiece>& pieces) {
    std::vector<engine::Object*> objects;
    for (const SpawnedPiece& piece : pieces) objects.push_back(piece.object);
    return objects;
  }
  std::vector<engine::Object*> Scatter(engine::Object* target, int count, float height = 0.5f,
                                       engine::PrefabRef prefab = {"piece"}) {
    // Removal::Now matters because the tests read childCount right after the call, with no frame
    // in between in which a delayed removal could happen.
    return Objects(DirtPrefabSpawner::Spawn(target, prefab, count, height, random, DirtSpawnTarget::Removal::Now));
  }
  std::vector<engine::Object*> Grid(engine::Object* target, float distance,
                                    std::vector<engine::PrefabRef> prefabs = {{"piece"}, {"other"}}) {
    // The 0.5 scales each piece on top of its template's own scale.
    return Objects(
        DirtPrefabGridSpawner::Spawn(target, prefabs, distance, 0.5f, random, DirtSpawnTarget::Removal::Now));
  }

  // Member order counts here. The assets path is built from folder, so folder comes first. Members
  // are destroyed in reverse, so the world goes before the physics system its colliders are
  // registered with. The fixed seed makes every run draw the same numbers, which keeps the spread
  // checks below repeatable.
  engine::test::TempFolder folder;
  std::filesystem::path assets = folder.path() / "assets";
  engine::PhysicsSystem physics;
  engine::World world;
  engine::Random random{7};
};

TEST_F(SpawnerTest, TheScatterFillsTheTargetsSphereTurningEachPieceFlatAtRandom) {
  // The three scales differ on purpose: using x would give a radius of 0.5 and using z 1.0, and
  // both would fail the lower bound of 1.2 below.
  engine::Object& target = Target({5, 1, 2}, {1, 3, 2});
  target.AddComponent<engine::SphereCollider>().SetRadius(0.5f);  // × 3, the largest scale: 1.5
  const auto pieces = Scatter(&target, 200);
  ASSERT_EQ(pieces.size(), 200u);
  EXPECT_EQ(target.childCount(), 200u);
  float farthest = 0.0f;
  for (engine::Object* piece : pieces) {
    EXPECT_EQ(piece->parent(), &target);
    farthest = std::max(farthest, glm::distance(piece->transform().position(), glm::vec3(5, 1, 2)));
    // Angles are read back as positive degrees, so a turn of -90 shows as 270. The angle about y
    // is the random one and is left unchecked.
    const glm::vec3 angles = piece->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 270.0f, 1e-3f) << "-90 about x";
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
  }
  // The small allowance covers float rounding. The upper bound alone would also pass if all pieces
  // sat in the centre, hence the second check.
  EXPECT_LE(farthest, 1.5f + 1e-4f);
  EXPECT_GT(farthest, 1.2f) << "the whole sphere is used";
}

// One capsule with its expected reach, worked out by hand for the target scale (2, 1.5, 1) used in
// the test.
struct CapsuleCase {
  const char* name;
  float height;
  int direction;
  float radiusOut;  // the largest offset off the axis: radius × the larger of x and z scale
  float halfOut;    // the largest offset along the axis
};

class CapsuleTest : public SpawnerTest, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(CapsuleTest, TheScatterFillsTheCapsuleAlongItsAxis) {
  engine::Object& target = Target({0, 2, 0}, {2, 1.5f, 1});
  auto& capsule = target.AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(0.5f);
  capsule.SetHeight(GetParam().height);
  capsule.SetDirection(GetParam().direction);
  // Collects the largest distance from the centre on each axis separately, whatever its sign.
  glm::vec3 largest{0.0f};
  for (engine::Object* piece : Scatter(&target, 300)) {
    largest = glm::max(largest, glm::abs(piece->transform().position() - glm::vec3(0, 2, 0)));
  }
  // The collider's direction doubles as a vector index: 0 is x, 1 is y.
  const int axis = GetParam().direction;
  for (int other = 0; other < 3; ++other) {
    // Along the axis the limit is the larger of the two reaches: 3.5 for the tall capsule, but 1
    // for the short one, whose straight part is 0.
    const float allowed = other == axis ? std::max(GetParam().halfOut, GetParam().radiusOut) : GetParam().radiusOut;
    EXPECT_LE(largest[other], allowed + 1e-4f) << "axis " << other;
  }
  // For the short capsule this threshold is 0, so only the check on the round part says anything
  // there.
  EXPECT_GE(largest[axis], 0.8f * GetParam().halfOut) << "the straight part is used";
  // The next axis in turn is always across the capsule: z for an upright one, y for one lying
  // along x.
  EXPECT_GT(largest[(axis + 1) % 3], 0.8f * GetParam().radiusOut) << "and the round part";
}

INSTANTIATE_TEST_SUITE_P(Capsules, CapsuleTest,
                         ::testing::Values(
                             // radius 0.5 × 2 = 1; straight part (1.5 × 6 − 2) / 2 = 3.5 along y
                             CapsuleCase{"tall_upright", 6.0f, 1, 1.0f, 3.5f},
                             // 1.5 × 1 − 2 < 0: no straight part; the pieces stay within the radius
                             CapsuleCase{"short_is_a_ball", 1.0f, 1, 1.0f, 0.0f},
                             CapsuleCase{"lying_along_x", 6.0f, 0, 1.0f, 3.5f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SpawnerTest, WithoutColliderTheScatterSpreadsOverTheBoxAndStacksFromWorldZero) {
  engine::Object& target = Target({10, 4, -3}, {4, 1, 2});  // box x 8 … 12, z -4 … -2
  const auto pieces = Scatter(&target, 6, 0.25f);
  ASSERT_EQ(pieces.size(), 6u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const glm::vec3 at = pieces[i]->transform().position();
    // Relies on the pieces coming back in the order they were made. The sixth lies at 5 × 0.25 =
    // 1.25, although the target's centre is at height 4.
    EXPECT_FLOAT_EQ(at.y, 0.25f * static_cast<float>(i)) << "not above the target's own height";
    EXPECT_GE(at.x, 8.0f);
    EXPECT_LE(at.x, 12.0f);
    EXPECT_GE(at.z, -4.0f);
    EXPECT_LE(at.z, -2.0f);
  }
}

TEST_F(SpawnerTest, ASecondRunReplacesTheFirstPieces) {
  engine::Object& target = Target({0, 0, 0}, {1, 1, 1});
  Scatter(&target, 5);
  // Uses the other spawner for the second run, so the replacement is shown to work across both. A
  // spacing of 0.5 over a unit box gives 3 × 3 = 9 pieces, and 9 children must remain, not 14.
  const auto second = Grid(&target, 0.5f);
  EXPECT_EQ(target.childCount(), second.size());
  for (size_t i = 0; i < target.childCount(); ++i) EXPECT_EQ(target.GetChild(i), second[i]);
}

struct GridCase {
  const char* name;
  float distance;
  std::vector<float> xs;  // the grid's x values over a box from -1 to 1
};

class GridTest : public SpawnerTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, TheGridStartsOnTheMinimumEdgesAndReachesTheMaximumOnlyWhenAStepLandsOnIt) {
  engine::Object& target = Target({0, 3, 5}, {2, 1, 2});  // box x -1 … 1, y 2.5 … 3.5, z 4 … 6
  const auto pieces = Grid(&target, GetParam().distance);
  // The box is as deep as it is wide, so the same list serves for x and z and the count is its
  // square.
  ASSERT_EQ(pieces.size(), GetParam().xs.size() * GetParam().xs.size());
  // The sets sort the values and drop repeats, reducing a 3 × 3 grid to its three distinct columns
  // and rows.
  std::set<float> xs, zs;
  for (engine::Object* piece : pieces) {
    const glm::vec3 at = piece->transform().position();
    xs.insert(at.x);
    zs.insert(at.z - 5.0f);
    EXPECT_FLOAT_EQ(at.y, 3.0f) << "the box's centre height";
    EXPECT_EQ(piece->parent(), &target);
  }
  // Compares floats exactly, which works because every spacing and edge here is an exact binary
  // fraction. A spacing such as 0.1 would need a tolerance.
  EXPECT_EQ(std::vector<float>(xs.begin(), xs.end()), GetParam().xs);
  EXPECT_EQ(std::vector<float>(zs.begin(), zs.end()), GetParam().xs);
}

// With 0.75 the steps are -1, -0.25 and 0.5; the next, 1.25, is past the edge at 1 and is dropped.
// With 5 only the starting edge is left, so even a small box gets one piece.
INSTANTIATE_TEST_SUITE_P(Spacings, GridTest,
                         ::testing::Values(GridCase{"landing_on_the_edge", 1.0f, {-1, 0, 1}},
                                           GridCase{"stopping_short", 0.75f, {-1, -0.25f, 0.5f}},
                                           GridCase{"wider_than_the_box", 5.0f, {-1}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SpawnerTest, GridPiecesKeepTheirTemplatesTiltTurnAtRandomAndAreScaled) {
  engine::Object& target = Target({0, 0, 0}, {3, 1, 3});
  std::set<int> turns;
  for (engine::Object* piece : Grid(&target, 0.5f, {{"piece"}})) {
    const glm::vec3 angles = piece->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 20.0f, 1e-3f);
    // Sorts the turns into twelve bins of 30 degrees; 95 degrees falls in bin 3. The 7 × 7 = 49
    // pieces must reach at least eight of them.
    turns.insert(static_cast<int>(angles.y / 30.0f));
    // This is the scale in the world, so the target's own scale of 3 must not carry over to its
    // children.
    EXPECT_NEAR(piece->transform().lossyScale().x, 1.0f, 1e-5f) << "the template's 2, times 0.5";
  }
  EXPECT_GE(turns.size(), 8u) << "turned at random about y";
}

// Bad input: the warning, and the target keeps its pieces.
TEST_F(SpawnerTest, BadInputWarnsAndLeavesTheTargetAsItWas) {
  engine::Object& target = Target({0, 0, 0}, {1, 1, 1});
  // This child would vanish if a spawner cleared the old pieces before checking its input.
  world.CreateObject("Kept", &target);
  engine::Object& bare = world.CreateObject("Bare");
  world.CreateObject("KeptToo", &bare);
  struct Case {
    const char* name;
    // Kept as a function so that the spawn runs inside the loop, while that case's log watch is
    // listening.
    std::function<size_t()> run;
    const char* warning;
  };
  const char* invalid = DirtSpawnTarget::kInvalidArguments;
  const std::vector<Case> cases = {
      {"scatter without target", [&] { return Scatter(nullptr, 3).size(); }, invalid},
      {"scatter without template", [&] { return Scatter(&target, 3, 0.5f, {}).size(); }, invalid},
      {"scatter of none", [&] { return Scatter(&target, 0).size(); }, invalid},
      {"scatter of a negative count", [&] { return Scatter(&target, -4).size(); }, invalid},
      {"scatter of an absurd count", [&] { return Scatter(&target, 1'000'000).size(); }, invalid},
      {"scatter on a target without renderer", [&] { return Scatter(&bare, 3).size(); }, DirtSpawnTarget::kNoRenderer},
      {"grid without target", [&] { return Grid(nullptr, 1.0f).size(); }, invalid},
      {"grid without templates", [&] { return Grid(&target, 1.0f, {}).size(); }, invalid},
      {"grid with an empty template",
       [&] {
         // One empty entry refuses the whole run, even though the other template is usable.
         return Grid(&target, 1.0f, {{"piece"}, {}}).size();
       },
       invalid},
      {"grid of no spacing", [&] { return Grid(&target, 0.0f).size(); }, invalid},
      {"grid of a negative spacing", [&] { return Grid(&target, -1.0f).size(); }, invalid},
      {"grid of an absurd number of points", [&] { return Grid(&target, 0.001f).size(); }, invalid},
      {"grid on a target without renderer", [&] { return Grid(&bare, 1.0f).size(); }, DirtSpawnTarget::kNoRenderer},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    // A fresh watch for each case, so the comparison below demands exactly one warning and none
    // left over from the case before.
    LogWatch warnings(engine::LogLevel::Warning);
    EXPECT_EQ(entry.run(), 0u);
    EXPECT_EQ(warnings.errors, std::vector<std::string>{entry.warning});
    EXPECT_EQ(target.childCount(), 1u);
    EXPECT_EQ(bare.childCount(), 1u);
  }
}

TEST_F(SpawnerTest, TheGridPicksAmongItsTemplatesAndSaysWhichEachPieceIs) {
  engine::Object& target = Target({0, 0, 0}, {4, 1, 4});
  std::map<std::string, int> picked;
  // Calls the spawner directly because the Grid helper keeps only the objects and drops the
  // template names. A 4 × 4 box at 0.5 has 9 × 9 = 81 points.
  for (const SpawnedPiece& piece : DirtPrefabGridSpawner::Spawn(&target, {{"piece"}, {"other"}}, 0.5f, 1.0f, random,
                                                                DirtSpawnTarget::Removal::Now)) {
    ++picked[piece.prefab];
    EXPECT_EQ(piece.object->name(), piece.prefab);  // both templates' roots are named after their files
  }
  // An even split would be about 40 each, so 20 leaves ample room for chance while still catching
  // a pick that favours one template.
  EXPECT_GT(picked["piece"], 20);
  EXPECT_GT(picked["other"], 20);
}

TEST_F(SpawnerTest, TheGameFormsReportWhatTheyMade) {
  engine::Object& target = Target({0, 0, 0}, {2, 1, 2});
  // These forms return a count instead of the pieces. A box 2 wide at spacing 1 has three points a
  // side, so nine; an empty template list makes none.
  EXPECT_EQ(DirtPrefabGridSpawner::SpawnPrefabs(&target, {{"piece"}}, 1.0f, 1.0f), 9);
  EXPECT_EQ(DirtPrefabGridSpawner::SpawnPrefabs(&target, {}, 1.0f, 1.0f), 0);
}

}  // namespace
}  // namespace washday::test
