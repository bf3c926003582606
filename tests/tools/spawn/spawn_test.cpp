// The spawn tool: its command line and its errors, and a spawn into a scene file
// that replaces the target's children with prefab instances that keep the pieces'
// world poses, or fails naming why and leaves the file as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/platform/files.h"
#include "tests/engine/platform/temp_folder.h"
#include "tools/spawn/scene_spawn.h"
#include "tools/spawn/spawn_error.h"

namespace spawn::test {
namespace {

using Json = nlohmann::ordered_json;

// Runs the action and hands back the message of the SpawnError it throws. Exceptions of other
// types are not caught here, so they reach gtest and fail the test.
std::string ErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const SpawnError& error) {
    return error.what();
  }
  return "";
}

TEST(SpawnRequest, ReadsEachOperationsOptions) {
  const SpawnRequest scatter =
      SpawnRequest::FromArguments({"scatter", "--scene", "assets/scenes/a.json", "--target", "Props/Bench0", "--prefab",
                                   "dirt/bush_mud_s", "--count", "12", "--height", "0.25"});
  EXPECT_EQ(scatter.kind, SpawnRequest::Kind::Scatter);
  // No --assets is given, so the folder comes from the scene's path: assets/scenes/a.json gives
  // assets.
  EXPECT_EQ(scatter.assets, "assets");  // the scene's assets folder
  EXPECT_EQ(scatter.prefabs, std::vector<std::string>{"dirt/bush_mud_s"});
  EXPECT_EQ(scatter.count, 12);
  EXPECT_FLOAT_EQ(scatter.height, 0.25f);
  // The grid takes --prefabs, a list split at commas, where scatter takes a single --prefab; both
  // end up in the same prefabs vector.
  const SpawnRequest grid = SpawnRequest::FromArguments(
      {"grid", "--scene", "s.json", "--target", "Ground", "--prefabs", "a,b,c", "--distance", "0.5", "--seed", "9"});
  EXPECT_EQ(grid.prefabs, (std::vector<std::string>{"a", "b", "c"}));
  // The scale was left out of the command line, so this is its default.
  EXPECT_FLOAT_EQ(grid.scale, 1.0f);
  EXPECT_EQ(grid.seed, 9u);
}

// Each command line has one thing wrong with it. --distance is a grid option, so scatter calls it
// unknown, and an option standing last has no value to take.
TEST(SpawnRequest, RefusesABadCommandLineNamingTheOption) {
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{}, "scatter or grid?"},
      {{"sprinkle"}, "scatter or grid?"},
      {{"scatter", "--scene", "s.json", "--target", "G", "--prefab", "p"}, "--count is needed"},
      {{"scatter", "--scene", "s.json", "--prefab", "p", "--count", "3"}, "--target is needed"},
      {{"scatter", "--scene", "s.json", "--target", "G", "--prefab", "p", "--count", "three"},
       "--count \"three\" is not a number"},
      {{"scatter", "--scene", "s.json", "--target", "G", "--prefab", "p", "--count", "3", "--distance", "1"},
       "unknown option --distance"},
      {{"grid", "--scene", "s.json", "--target", "G", "--prefabs", "p"}, "--distance is needed"},
      {{"grid", "--scene", "s.json", "--target", "G", "--prefabs", "p", "--distance"}, "--distance needs a value"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(message);
    const std::string error = ErrorOf([&] { SpawnRequest::FromArguments(arguments); });
    EXPECT_NE(error.find(message), std::string::npos) << error;
    // The usage text must accompany every one of these errors, whatever the specific complaint.
    EXPECT_NE(error.find("usage:"), std::string::npos);
  }
}

// A scene with a plain renderer box "Ground" (x -2 … 2, z -1 … 1 at height 1), a child of it,
// a ball with a sphere collider, an object without renderer and a prefab instance.
const char* kScene = R"({"objects": [
  {"name": "Yard", "position": [10, 0, 0], "children": [
    {"name": "Ground", "position": [0, 1, 0], "scale": [4, 0.2, 2],
     "components": [{"type": "MeshRenderer", "mesh": "box"}], "children": [{"name": "Old"}]}]},
  {"name": "Ball", "position": [0, 2, 0], "components": [
    {"type": "MeshRenderer", "mesh": "sphere"}, {"type": "SphereCollider", "radius": 0.5}]},
  {"name": "Bare"},
  {"prefab": "stations/EnergyPutPoint", "name": "Point"}]})";

// Builds the request through the command line parser, so these tests cover the same path as the
// tool. The assets folder is passed because the scene path does not lie in the real one; the scene
// path itself is a placeholder that tests calling Run replace.
SpawnRequest Grid(const std::string& target, float distance) {
  return SpawnRequest::FromArguments({"grid", "--scene", "scenes/yard.json", "--assets", WASHDAY_ASSETS_DIR, "--target",
                                      target, "--prefabs", "dirt/bush_mud_s,dirt/bush_moss_m", "--distance",
                                      std::to_string(distance)});
}

// Passes no --seed, so each request made here uses the default one, which the repeat test relies
// on.
SpawnRequest Scatter(const std::string& target, int count) {
  return SpawnRequest::FromArguments({"scatter", "--scene", "scenes/yard.json", "--assets", WASHDAY_ASSETS_DIR,
                                      "--target", target, "--prefab", "dirt/bush_mud_s", "--count",
                                      std::to_string(count)});
}

TEST(SceneSpawn, TheGridReplacesTheTargetsChildrenWithPiecesThatKeepTheirWorldPoses) {
  // Spawned works on scene text and returns the new scene, so no scene file is needed; the last
  // argument is the name used in messages.
  const Json scene = SceneSpawn::Spawned(Grid("Yard/Ground", 1.0f), kScene, "yard.json");
  // Follows the path Yard/Ground: the first object, its first child, then that child's children.
  const Json& pieces = scene["objects"][0]["children"][0]["children"];
  ASSERT_EQ(pieces.size(), 15u);  // x -2 … 2 by 1, z -1 … 1 by 1; "Old" is gone
  for (const Json& piece : pieces) {
    EXPECT_TRUE(piece["prefab"] == "dirt/bush_mud_s" || piece["prefab"] == "dirt/bush_moss_m") << piece.dump();
    // Local to a target scaled (4, 0.2, 2): world x = 10 + 4 × local x, y = 1 + 0.2 × local y.
    const double worldX = 10.0 + 4.0 * piece["position"][0].get<double>();
    // With points 1 apart and Yard at x 10, each piece must land on a whole number. A local x of
    // -0.5, for example, is 10 - 2 = 8 in the world.
    EXPECT_NEAR(worldX - std::round(worldX), 0.0, 1e-4) << "on a grid point";
    EXPECT_NEAR(1.0 + 0.2 * piece["position"][1].get<double>(), 1.0, 1e-4) << "at the box's centre height";
    // A local scale of 0.25 under a target scaled 4 in x gives a world scale of 1.
    EXPECT_NEAR(piece["scale"][0].get<double>(), 0.25, 1e-5) << "the world scale of the template kept";
  }
}

TEST(SceneSpawn, TheScatterFillsTheSphereAndTheSameSeedGivesTheSameScene) {
  const Json first = SceneSpawn::Spawned(Scatter("Ball", 30), kScene, "yard.json");
  // Ball is the second object of the scene.
  const Json& pieces = first["objects"][1]["children"];
  ASSERT_EQ(pieces.size(), 30u);
  for (const Json& piece : pieces) {
    const auto& p = piece["position"];
    // Ball has no scale of its own, so lengths local to it equal world lengths and can be held
    // against the collider's radius of 0.5 directly.
    const double length = std::hypot(p[0].get<double>(), p[1].get<double>(), p[2].get<double>());
    EXPECT_LE(length, 0.5 + 1e-5) << "within the radius";
  }
  // Compares the whole document, so positions, prefabs and order must all repeat.
  EXPECT_EQ(SceneSpawn::Spawned(Scatter("Ball", 30), kScene, "yard.json"), first);
}

// Goes through Run and a real file, since the promise under test is that a failed spawn writes
// nothing.
TEST(SceneSpawn, ASpawnItCannotDoIsAnErrorAndTheFileStaysAsItWas) {
  engine::test::TempFolder folder;
  const std::filesystem::path file = folder.path() / "scenes" / "yard.json";
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Run reads the file.
  std::ofstream(file) << kScene;
  // Takes the request by value and points the copy at the temporary scene.
  const auto at = [&](SpawnRequest request) {
    request.scene = file;
    return request;
  };
  // The cases fail at different stages: finding the target, a target inside a prefab instance, a
  // target with no renderer, and arguments out of range. A count has limits on both sides, as 0
  // and 100000 are both refused.
  const std::vector<std::pair<SpawnRequest, const char*>> cases = {
      {at(Scatter("Nowhere", 3)), "no object \"Nowhere\" in yard.json"},
      {at(Scatter("Point", 3)), "\"Point\" in yard.json is or lies in a prefab instance"},
      {at(Scatter("Bare", 3)), "nothing spawned on \"Bare\": No renderer found in the target object."},
      {at(Scatter("Ball", 0)), "nothing spawned on \"Ball\": Invalid arguments for SpawnPrefabs."},
      {at(Scatter("Ball", 100000)), "Invalid arguments for SpawnPrefabs."},
      {at(Grid("Yard/Ground", -1.0f)), "Invalid arguments for SpawnPrefabs."},
  };
  for (const auto& [request, message] : cases) {
    SCOPED_TRACE(message);
    const std::string error = ErrorOf([&] { SceneSpawn::Run(request); });
    EXPECT_NE(error.find(message), std::string::npos) << error;
    // Read again after each case, so a partial write is pinned on the case that made it.
    EXPECT_EQ(engine::ReadTextFile(file), kScene);
  }
  // The folder exists but none.json was not created in it, so the failure is in reading the scene.
  SpawnRequest missing = Scatter("Ball", 3);
  missing.scene = folder.path() / "scenes" / "none.json";
  EXPECT_NE(ErrorOf([&] { SceneSpawn::Run(missing); }).find("cannot read"), std::string::npos);
  // The text breaks off inside the array. The parse failure must arrive as a SpawnError that
  // carries the name given, not as the JSON library's own exception.
  EXPECT_NE(ErrorOf([&] {
              SceneSpawn::Spawned(Scatter("Ball", 3), "{\"objects\": [", "yard.json");
            }).find("yard.json is not valid JSON"),
            std::string::npos);
}

TEST(SceneSpawn, RunWritesTheSceneBack) {
  engine::test::TempFolder folder;
  SpawnRequest request = Scatter("Ball", 4);
  request.scene = folder.path() / "yard.json";
  std::ofstream(request.scene) << kScene;
  // Run returns the number of pieces placed, the same four that are then counted in the file.
  EXPECT_EQ(SceneSpawn::Run(request), 4);
  const Json written = Json::parse(*engine::ReadTextFile(request.scene));
  EXPECT_EQ(written["objects"][1]["children"].size(), 4u);
  // Ground keeps its child here because Ball is the target; the grid test, which targets Ground,
  // expects it gone.
  EXPECT_EQ(written["objects"][0]["children"][0]["children"][0]["name"], "Old") << "other objects untouched";
}

}  // namespace
}  // namespace spawn::test
