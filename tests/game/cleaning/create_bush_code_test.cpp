// The bakers in a headless world: which dummies they keep, how they save, load
// and report, and that the same seed bakes the same file.
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>

#include "engine/data/instance_context.h"
#include "engine/data/object_template.h"
#include "engine/data/scene_file.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/files.h"
#include "game/cleaning/baker_file.h"
#include "game/cleaning/create_bush_code2.h"
#include "game/cleaning/create_bush_code_program.h"
#include "game/cleaning/dummy_bush.h"
#include "game/cleaning/register_baker_components.h"
#include "tests/game/cleaning/baker_world.h"

namespace washday::test {
namespace {

// A day-program baker over the scene's circle points, writing "data7.bytes".
CreateBushCodeProgram& AddProgramBaker(BakerWorld& scene, std::vector<ScatterCall> program, int seed = 1) {
  // The program is set before any frame runs, because the tests expect its calls to have been
  // carried out by the end of the first RunFrame.
  auto& baker = scene.baker.AddComponent<CreateBushCodeProgram>();
  baker.DAY_INDEX = 7;
  baker.seed = seed;
  baker.program = std::move(program);
  // The list is a copy of the scene's points as they stand now, so AddPoint calls must come before
  // this one. A point added later has no index that a ScatterCall could use.
  baker.objectCirclePoint.assign(scene.points.begin(), scene.points.end());
  return baker;
}

// Each test starts with a fresh world in its own temporary folder. Tests add ground and points
// first, then a baker, and only then run frames. Members are destroyed in reverse order, so the
// world goes before the folder it was given.
class CreateBushCodeTest : public ::testing::Test {
 protected:
  CreateBushCodeProgram& AddBaker(std::vector<ScatterCall> program) {
    return AddProgramBaker(scene, std::move(program));
  }
  // Gives nothing both when the file does not exist and when Decode refuses its bytes, so one
  // ASSERT_TRUE on the result covers both failures.
  std::optional<std::vector<PoseRecord>> SavedRecords() const {
    const auto bytes = engine::ReadBinaryFile(folder / "data7.bytes");
    return bytes ? BakerFile::Decode(*bytes) : std::nullopt;
  }

  // Tests that build worlds of their own let go of this one first: one world at a time.
  void UseOwnWorlds() { sceneStorage.reset(); }

  engine::test::TempFolder folder;
  std::optional<BakerWorld> sceneStorage{std::in_place, folder.path()};
  // Refers into sceneStorage, so neither this nor AddBaker() may be used once UseOwnWorlds() has
  // emptied it. Tests that build their own worlds call AddProgramBaker with those worlds instead.
  BakerWorld& scene = *sceneStorage;
  LogLines log;
};

TEST_F(CreateBushCodeTest, KeepsOnlyDummiesThatStartAboveTheSafeZone) {
  UseOwnWorlds();
  // Both bounds are inclusive. They are equal where the ground decides the result for every dummy,
  // and apart where it depends on the random spots.
  struct GroundCase {
    const char* name;
    std::function<void(BakerWorld&)> build;
    int leastKept;
    int mostKept;
  };
  const std::vector<GroundCase> cases = {
      {"all above the SafeZone", [](BakerWorld& s) { s.AddGround("SafeZone", 0, 0, 20, 20); }, 40, 40},
      {"above ground of another name", [](BakerWorld& s) { s.AddGround("Floor", 0, 0, 20, 20); }, 0, 0},
      {"half above the SafeZone",
       [](BakerWorld& s) {
         // The two grounds meet at x = 0: this one spans -10 to 0 and the floor 0 to 10. The
         // circle is centred on that seam, so about 20 of the 40 dummies start on each side. The
         // bounds 8 and 32 leave wide room for chance.
         s.AddGround("SafeZone", -5, 0, 10, 20);
         s.AddGround("Floor", 5, 0, 10, 20);
       },
       8, 32},
      {"above a prop standing on the SafeZone",
       [](BakerWorld& s) {
         // The bench spans -5 to 5 both ways and so covers the whole circle of radius 3. Only the
         // first thing below a dummy counts, so the SafeZone under the bench keeps none of them.
         s.AddGround("SafeZone", 0, 0, 20, 20);
         s.AddGround("Bench", 0, 0, 10, 10, 0.8f);
       },
       0, 0},
      {"above nothing", [](BakerWorld&) {}, 0, 0},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempFolder caseFolder;
    BakerWorld caseScene(caseFolder.path());
    c.build(caseScene);
    caseScene.AddPoint(0, 0);
    // With an empty program the first frame scatters nothing, so the count checked below comes
    // from the direct Create call alone.
    auto& baker = AddProgramBaker(caseScene, {});
    caseScene.world.RunFrame(BakerWorld::kStep);
    // The arguments follow the order of a ScatterCall: circle point 0, kind 3, 40 dummies, radius
    // 3, drop height 1.5.
    baker.Create(0, 3, 40, 3.0f, 1.5f);
    // Another frame passes before the objects are counted, which gives the removal of rejected
    // dummies time to take effect. Kept ones are renamed to "Bush" and their slot number, so they
    // do not show up under "DummyBush".
    caseScene.world.RunFrame(BakerWorld::kStep);
    EXPECT_GE(baker.count, c.leastKept);
    EXPECT_LE(baker.count, c.mostKept);
    EXPECT_EQ(caseScene.CountNamed("DummyBush"), 0u) << "dummies that were not kept are destroyed";
  }
}

TEST_F(CreateBushCodeTest, KeptDummiesTakeTheSlotsInTheOrderOfTheProgram) {
  scene.AddGround("SafeZone", 0, 0, 20, 20);
  scene.AddPoint(-4, 0);
  scene.AddPoint(4, 0);
  // The first call uses point 1 at x = 4 and the second point 0 at x = -4, so slots that followed
  // the order of the points would fail. With radius 2 the circles span x 2 to 6 and -6 to -2, and
  // the sign of x tells which call a dummy came from.
  auto& baker = AddBaker({{1, 3, 10, 2, 0.5f}, {0, 5, 10, 2, 0.5f}});
  scene.world.RunFrame(BakerWorld::kStep);
  ASSERT_EQ(baker.count, 20);
  for (int slot = 0; slot < 20; ++slot) {
    const engine::Object* dummy = baker.objectDummyBush[static_cast<size_t>(slot)].get();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->name(), "Bush" + std::to_string(slot));
    EXPECT_EQ(baker.dataType[static_cast<size_t>(slot)], slot < 10 ? 3 : 5);
    EXPECT_EQ(dummy->transform().position().x > 0.0f, slot < 10) << "slot " << slot << " came from its call's circle";
  }
  // Two calls of 10 fill slots 0 to 19, so slot 20 is the first one that must still be marked
  // empty.
  EXPECT_EQ(baker.dataType[20], -1);
  EXPECT_EQ(log.lines.front(), "count:20");
}

TEST_F(CreateBushCodeTest, DummiesAreTurnedAndScaledUpWhereTheyStart) {
  scene.AddGround("SafeZone", 0, 0, 20, 20);
  scene.AddPoint(2, -3);
  auto& baker = AddBaker({{0, 1, 25, 1.5f, 2.0f}});
  scene.world.RunFrame(BakerWorld::kStep);
  for (int slot = 0; slot < baker.count; ++slot) {
    const engine::Transform& pose = baker.objectDummyBush[static_cast<size_t>(slot)]->transform();
    // Measures the flat distance from the point at (2, -3), hence the plus on z. The 1e-4 only
    // allows for float rounding at the rim.
    EXPECT_LE(glm::length(glm::vec2(pose.position().x - 2.0f, pose.position().z + 3.0f)), 1.5f + 1e-4f);
    EXPECT_NEAR(pose.position().y, 2 * 0.05f + 2.0f, 0.05f) << "twice the point's height plus the drop height";
    EXPECT_EQ(pose.localScale(), glm::vec3(DummyBush::kBakerScale));
  }
}

TEST_F(CreateBushCodeTest, AMissingCirclePointDropsNothingAndSaysSo) {
  scene.AddGround("SafeZone", 0, 0, 20, 20);
  scene.AddPoint(0, 0);
  // The scene has only point 0, so index 3 lies past the end of the list. The call must be skipped
  // with a warning instead of reading beyond the list.
  auto& baker = AddBaker({{3, 0, 10, 2, 0}});
  scene.world.RunFrame(BakerWorld::kStep);
  EXPECT_EQ(baker.count, 0);
  ASSERT_FALSE(log.warnings.empty());
  EXPECT_NE(log.warnings.front().find("circle point 3"), std::string::npos) << log.warnings.front();
}

TEST_F(CreateBushCodeTest, SavesWhereTheDummiesRestFiveSecondsAfterTheFirstFrame) {
  scene.AddGround("SafeZone", 0, 0, 20, 20);
  scene.AddPoint(0, 0);
  auto& baker = AddBaker({{0, 2, 30, 3, 1}, {0, 7, 20, 3, 2}});
  // 4.9 seconds stop just short of the save and the next 0.2 carry the run past five, so the two
  // checks bracket the moment of saving.
  scene.RunSeconds(4.9f);
  EXPECT_FALSE(baker.saved());
  EXPECT_FALSE(std::filesystem::exists(folder / "data7.bytes"));
  scene.RunSeconds(0.2f);
  ASSERT_TRUE(baker.saved());
  // 4096 slots of 60 bytes: a 4-byte type, three doubles of position and four of rotation. The
  // file has this size however few dummies were kept.
  EXPECT_EQ(std::filesystem::file_size(folder / "data7.bytes"), 245760u);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"count:50", "saved..."}));

  const auto records = SavedRecords();
  ASSERT_TRUE(records);
  for (size_t slot = 0; slot < 50; ++slot) {
    const PoseRecord& record = (*records)[slot];
    EXPECT_EQ(record.type, slot < 30 ? 2 : 7);
    EXPECT_GT(record.position.y, 0.0) << "resting on the ground, not in it";
    // The lower call starts its dummies at about 2 * 0.05 + 1 = 1.1, so a height below 1 can only
    // come from falling.
    EXPECT_LT(record.position.y, 1.0) << "fallen, not where it started";
    EXPECT_NEAR(glm::length(record.rotation), 1.0, 1e-5);
  }
  EXPECT_TRUE((*records)[50].empty());
}

TEST_F(CreateBushCodeTest, ADummyThatSlidesOffTheGroundIsSavedWhereItRests) {
  engine::Object& ramp = scene.AddGround("SafeZone", 0, 0, 2, 2, 1.5f);
  // The tilted SafeZone makes the dummy slide, and the wide floor under it catches it. The two
  // grounds separate the place where a dummy is judged, its start, from the place that is saved,
  // its rest.
  ramp.transform().SetEulerAngles({0.0f, 0.0f, 40.0f});
  scene.AddGround("Floor", 0, 0, 20, 20);
  scene.AddPoint(0, 0);
  // Radius 0 puts the single dummy exactly over the point and so over the small ramp.
  AddBaker({{0, 0, 1, 0.0f, 2.5f}});
  scene.RunSeconds(5.1f);
  const auto records = SavedRecords();
  ASSERT_TRUE(records);
  EXPECT_EQ((*records)[0].type, 0) << "kept: it started above the SafeZone";
  EXPECT_LT((*records)[0].position.y, 0.5) << "it slid down the SafeZone ramp onto the floor";
}

TEST_F(CreateBushCodeTest, TheSameSeedBakesTheSameFileAndAnotherSeedReplacesIt) {
  UseOwnWorlds();
  // Bakes in a world and folder of its own and returns the bytes, since the folder goes away with
  // the lambda. Comparing whole files covers the random spots as well as the physics that settles
  // the dummies.
  const auto bake = [](int seed) {
    engine::test::TempFolder runFolder;
    BakerWorld run(runFolder.path());
    run.AddGround("SafeZone", 0, 0, 20, 20);
    run.AddPoint(0, 0);
    auto& baker = AddProgramBaker(run, {{0, 1, 60, 2, 0}, {0, 0, 60, 2, 1}}, seed);
    // The run must pass the save at five seconds, or there is no file to read and the dereference
    // below has no value.
    run.RunSeconds(5.1f);
    return *engine::ReadBinaryFile(baker.FilePath());
  };
  const std::vector<unsigned char> first = bake(11);
  EXPECT_EQ(bake(11), first);
  EXPECT_NE(bake(12), first);
}

TEST_F(CreateBushCodeTest, LoadPutsKinematicDummiesWhereTheFileSays) {
  scene.AddGround("SafeZone", 0, 0, 20, 20);
  std::vector<PoseRecord> records(BakerFile::kSlots);
  records[0] = {1, {1.0, 2.0, 3.0}, glm::dquat(1.0, 0.0, 0.0, 0.0)};
  // The quaternion is written w, x, y, z, so this is a quarter turn about the y axis.
  records[5] = {6, {-4.0, 0.5, 0.0}, glm::dquat(std::sqrt(0.5), 0.0, std::sqrt(0.5), 0.0)};
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "data7.bytes", BakerFile::Encode(records)));
  auto& baker = AddBaker({});
  scene.world.RunFrame(BakerWorld::kStep);
  baker.Load();
  // A second of physics would pull down a dummy that still obeyed gravity.
  scene.RunSeconds(1.0f);

  ASSERT_TRUE(baker.objectDummyBush[0] && baker.objectDummyBush[5]);
  const engine::Object& second = *baker.objectDummyBush[5];
  EXPECT_EQ(second.name(), "Bush5");
  EXPECT_NEAR(glm::distance(second.transform().position(), glm::vec3(-4.0f, 0.5f, 0.0f)), 0.0f, 1e-5f)
      << "kinematic: it did not fall";
  // A quaternion and its negative describe the same turn, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::abs(glm::dot(second.transform().rotation(), glm::quat(glm::dquat(records[5].rotation)))), 1.0f,
              1e-5f);
  EXPECT_TRUE(second.GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_EQ(second.transform().localScale(), glm::vec3(DummyBush::kBakerScale));
  EXPECT_EQ(log.lines.back(), "loaded:2");
}

// A negative kind would index the dummies' widths below zero; such records are left out.
TEST_F(CreateBushCodeTest, LoadLeavesOutRecordsOfANegativeKind) {
  scene.AddGround("SafeZone", 0, 0, 20, 20);
  std::vector<PoseRecord> records(BakerFile::kSlots);
  records[0] = {-5, {1.0, 2.0, 3.0}, glm::dquat(1.0, 0.0, 0.0, 0.0)};
  // The smallest int checks the far end of the range. The 4093 untouched records are empty rather
  // than wrong, so the warning speaks of 2 records and not of 4095.
  records[1] = {INT32_MIN, {1.0, 2.0, 3.0}, glm::dquat(1.0, 0.0, 0.0, 0.0)};
  records[2] = {3, {0.0, 1.0, 0.0}, glm::dquat(1.0, 0.0, 0.0, 0.0)};
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "data7.bytes", BakerFile::Encode(records)));
  auto& baker = AddBaker({});
  scene.world.RunFrame(BakerWorld::kStep);
  baker.Load();
  EXPECT_EQ(baker.dataType[0], PoseRecord::kEmptyType);
  EXPECT_EQ(baker.dataType[1], PoseRecord::kEmptyType);
  EXPECT_EQ(baker.dataType[2], 3);
  EXPECT_EQ(log.lines.back(), "loaded:1");
  ASSERT_FALSE(log.warnings.empty());
  EXPECT_NE(log.warnings.back().find("2 records of a negative kind"), std::string::npos) << log.warnings.back();
}

TEST_F(CreateBushCodeTest, LoadOfAMissingOrBrokenFileKeepsWhatTheBakerHeld) {
  UseOwnWorlds();
  // Length 0 stands for no file at all, and the other is one byte short of a whole file.
  for (size_t length : {size_t{0}, BakerFile::kBytes - 1}) {
    SCOPED_TRACE(length);
    engine::test::TempFolder caseFolder;
    BakerWorld caseScene(caseFolder.path());
    if (length > 0) {
      ASSERT_TRUE(engine::WriteFileAtomic(caseFolder / "data2.bytes", std::vector<unsigned char>(length, 7)));
    }
    auto& baker = caseScene.baker.AddComponent<CreateBushCode2>();
    baker.Load();
    baker.dataType[3] = 4;
    baker.dataVec[3] = {1.0f, 1.0f, 1.0f};
    baker.dataQua[3] = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Listening starts after the first Load, so the lines checked below belong to the second.
    LogLines caseLog;
    baker.Load();
    EXPECT_EQ(baker.dataType[3], 4);
    ASSERT_FALSE(caseLog.warnings.empty());
    EXPECT_NE(caseLog.warnings.front().find("data2.bytes"), std::string::npos) << caseLog.warnings.front();
    // The one counted is slot 3, filled by hand above: the count covers what the baker holds, not
    // what was read.
    EXPECT_EQ(caseLog.lines.back(), "loaded:1");
  }
}

TEST_F(CreateBushCodeTest, TheDayProgramRetriesCallsThatLostDummiesToProps) {
  scene.AddGround("SafeZone", 0, 0, 20, 20);
  // The crate spans x 0 to 3 and z -3 to 3 and so covers the right half of the circle. About half
  // of each call's dummies start over it and have to be drawn again before all 80 are kept.
  scene.AddGround("Crate", 1.5f, 0, 3, 6, 1.0f);
  scene.AddPoint(0, 0);
  auto& baker = AddBaker({{0, 4, 40, 3, 1}, {0, 5, 40, 3, 2}});
  scene.world.RunFrame(BakerWorld::kStep);
  EXPECT_EQ(baker.count, 80);
  EXPECT_EQ(baker.shortfall(), 0);
  EXPECT_TRUE(log.warnings.empty());
  for (int slot = 0; slot < 80; ++slot) {
    EXPECT_LT(baker.objectDummyBush[static_cast<size_t>(slot)]->transform().position().x, 0.0f + 1e-4f)
        << "kept dummies started beside the crate";
  }
}

TEST_F(CreateBushCodeTest, TheDayProgramReportsPatchesThatFindNoGround) {
  scene.AddGround("Floor", 0, 0, 20, 20);
  scene.AddPoint(0, 0);
  auto& baker = AddBaker({{0, 4, 5, 3, 1}});
  scene.world.RunFrame(BakerWorld::kStep);
  EXPECT_EQ(baker.count, 0);
  // All 5 dummies of the call stay missing even after the retries, and the call as a whole gives
  // one warning.
  EXPECT_EQ(baker.shortfall(), 5);
  ASSERT_EQ(log.warnings.size(), 1u);
}

TEST_F(CreateBushCodeTest, AFullFileKeepsTheFirst4096Dummies) {
  scene.AddGround("SafeZone", 0, 0, 60, 60);
  scene.AddPoint(0, 0);
  // The circle of radius 25 lies within ground reaching 30 units each way, so no dummy is lost to
  // its position. Only the limit on slots can turn away the last 4 of the 4100.
  auto& baker = AddBaker({{0, 0, 4100, 25.0f, 0.5f}});
  scene.world.RunFrame(BakerWorld::kStep);
  EXPECT_EQ(baker.count, 4096);
  EXPECT_EQ(std::count_if(log.warnings.begin(), log.warnings.end(),
                          [](const std::string& line) { return line.find("slots are taken") != std::string::npos; }),
            1)
      << "said once";
}

TEST(CreateBushCodeScene, SceneFilesSetTheBakersFields) {
  // The component types must be in the registry before the scene text that names them is parsed
  // and instantiated.
  engine::RegisterPhysicsComponents(engine::ComponentRegistry::Instance());
  RegisterBakerComponents(engine::ComponentRegistry::Instance());
  const engine::FileTemplate file = engine::ParseSceneText(R"({"objects": [
      {"name": "Baker", "components": [{"type": "CreateBushCode2", "seed": 9,
                                        "objectCirclePoint": ["Baker/P0", "Baker/P1"]}],
       "children": [{"name": "P0", "position": [1, 0, 2]}, {"name": "P1"}]}]})",
                                                           "bake_test.json", false);
  engine::PhysicsSystem physics;
  engine::World world;
  engine::Instantiate(world, file);
  const auto* baker = world.FindObjectOfType<CreateBushCode2>();
  ASSERT_NE(baker, nullptr);
  EXPECT_EQ(baker->seed, 9);
  ASSERT_EQ(baker->objectCirclePoint.size(), 2u);
  // The paths name children created by the same text. The position shows that they became live
  // objects in the listed order.
  EXPECT_EQ(baker->objectCirclePoint[0]->transform().position(), glm::vec3(1, 0, 2));
  EXPECT_EQ(baker->FilePath().filename(), "data2.bytes");
}

}  // namespace
}  // namespace washday::test
