/*
 * Runs scene and prefab files through the whole path from JSON text to live objects. Each test
 * writes its files into a temporary assets folder, loads a scene by name and inspects the objects
 * in the world, or parses a text directly and inspects the error. One test component carries the
 * fields that the files fill. The asset cache, the component registry and the recorded log are
 * shared by all tests in the process, so the cache is cleared around each test and the log by the
 * test that reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/event_list.h"
#include "engine/data/file_scene_provider.h"
#include "engine/data/prefabs.h"
#include "engine/data/scene_file.h"

namespace engine {
namespace {

enum class Kind { Small, Large };

}  // namespace

// A template can only be specialised in a namespace that encloses it, so the unnamed namespace is
// closed before this and opened again after.
template <>
struct EnumNames<Kind> {
  // The names stand in the order of the enumerators, so "Large" at index 1 goes with Kind::Large.
  static constexpr std::array<const char*, 2> names{"Small", "Large"};
};

namespace {

// Has one field for each kind of value the tests read: numbers, text, vector, colour, enum, array,
// references and events. The defaults differ from the values in the files, so a field that was not
// set shows up.
class Station : public Component {
 public:
  int index = -1;
  float speed = 1.0f;
  std::string label;
  glm::vec3 offset{0.0f};
  Color tint;
  Kind kind = Kind::Small;
  std::array<int, 4> slots{};
  ObjectRef target;
  Ref<Station> partner;
  EventList onPress;
  int pressedWith = 0;
  int targetSeenInAwake = 0;

  // Records whether the reference was already usable when Awake ran; looking at target after the
  // load could not tell that.
  void Awake() override { targetSeenInAwake = target ? 1 : 0; }
  void Press(int value) { pressedWith = value; }

  // Ties the keys of a file to members. A key not listed here is an error, and pressedWith and
  // targetSeenInAwake are left out because the code sets them itself. Method lets an event entry
  // call Press by name.
  static void Describe(Fields<Station>& f) {
    f.Field("index", &Station::index)
        .Field("speed", &Station::speed)
        .Field("label", &Station::label)
        .Field("offset", &Station::offset)
        .Field("tint", &Station::tint)
        .Field("kind", &Station::kind)
        .Field("slots", &Station::slots)
        .Field("target", &Station::target)
        .Field("partner", &Station::partner)
        .Field("onPress", &Station::onPress)
        .Method("Press", &Station::Press);
  }
};

class SceneFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The registry outlives the suite, so the check keeps a repeated run in one process from
    // registering the type twice.
    if (!ComponentRegistry::Instance().Find("Station")) ComponentRegistry::Instance().Register<Station>("Station");
  }
  void SetUp() override {
    // The process id keeps test runs going on side by side out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("washday_data_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "prefabs");
    std::filesystem::create_directories(root / "scenes");
    // Tests reuse names such as "Drop" and "game" with other contents, so nothing cached under the
    // old files may remain.
    AssetCache::Instance().Clear();
    AssetCache::Instance().SetRoot(root);
    UseSceneFiles(world);
  }
  void TearDown() override {
    AssetCache::Instance().Clear();
    std::filesystem::remove_all(root);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call reads it. The folder in name must already exist, since a stream does not create one.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
  // Gives the message of the LoadError, or an empty string when the text parses. Any other kind of
  // exception escapes and fails the test.
  std::string LoadFailure(const std::string& text) {
    try {
      ParseSceneText(text, "scenes/bad.json", false);
    } catch (const LoadError& e) {
      return e.what();
    }
    return "";
  }

  std::filesystem::path root;
  World world;
};

TEST_F(SceneFiles, FieldsReferencesAndEventsAreSetBeforeAwake) {
  // A names B and B/Child before either appears in the file, so references can only be settled
  // once all objects are known. The partner is written as an object's name but ends up as that
  // object's Station.
  Write("scenes/game.json", R"({"objects": [
    {"name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": [
      {"type": "Station", "index": 3, "speed": 2.5, "label": "box", "offset": [0, 1, 0], "tint": "#FF8000",
       "kind": "Large", "slots": [1, 2], "target": "B/Child", "partner": "B",
       "onPress": [{"target": "B", "component": "Station", "method": "Press", "arg": 7}]}]},
    {"name": "B", "components": [{"type": "Station"}], "children": [{"name": "Child", "active": false}]}
  ]})");
  world.scenes().LoadScene("game");
  // The objects are looked up only after this call, here and in the other tests that load a scene.
  world.scenes().ProcessRequests();
  auto* a = world.Find("A")->GetComponent<Station>();
  auto* b = world.Find("B")->GetComponent<Station>();
  EXPECT_EQ(a->index, 3);
  EXPECT_FLOAT_EQ(a->speed, 2.5f);
  EXPECT_EQ(a->label, "box");
  EXPECT_EQ(a->kind, Kind::Large);
  // Two values are given for four slots; the rest keep their 0.
  EXPECT_EQ(a->slots, (std::array<int, 4>{1, 2, 0, 0}));
  // The green part of #FF8000 is hex 80, which is 128 of 255, about 0.502.
  EXPECT_NEAR(a->tint.g, 128.0f / 255.0f, 1e-6f);
  // The child is inactive, yet a reference must still find it.
  EXPECT_EQ(a->target.get(), world.Find("B")->FindChild("Child"));
  EXPECT_EQ(a->targetSeenInAwake, 1);
  EXPECT_EQ(a->partner.get(), b);
  EXPECT_NEAR(a->transform().forward().x, 1.0f, 1e-5f);
  a->onPress.Invoke();
  EXPECT_EQ(b->pressedWith, 7);
}

TEST_F(SceneFiles, PrefabInstancesShareTheTemplateAndTakeOverrides) {
  Write("prefabs/Drop.json", R"({"name": "Drop", "scale": 0.5, "components": [{"type": "Station", "speed": 4,
    "target": "mesh"}], "children": [{"name": "mesh"}]})");
  // The component entry is matched to the prefab's Station by type: it sets index to 2 and leaves
  // speed at the prefab's 4 instead of adding a second Station.
  Write("scenes/game.json", R"({"objects": [{"prefab": "Drop", "name": "Big", "position": [0, 0, 9],
    "components": [{"type": "Station", "index": 2}]}]})");
  world.scenes().LoadScene("game");
  world.scenes().ProcessRequests();
  Object* big = world.Find("Big");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->GetComponent<Station>()->index, 2);
  EXPECT_FLOAT_EQ(big->GetComponent<Station>()->speed, 4.0f);
  // "mesh" is looked up inside the instance, so every copy points at its own child and not at that
  // of the template or of another copy.
  EXPECT_EQ(big->GetComponent<Station>()->target.get(), big->FindChild("mesh"));

  // glm takes w first, so this is the identity rotation. Position and rotation come from the
  // caller, while the scale of 0.5 still comes from the prefab.
  Object& copy = InstantiatePrefab("Drop", glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
  EXPECT_NEAR(copy.transform().position().x, 5.0f, 1e-6f);
  EXPECT_FLOAT_EQ(copy.transform().localScale().x, 0.5f);
  EXPECT_EQ(copy.GetComponent<Station>()->target.get(), copy.FindChild("mesh"));
}

TEST_F(SceneFiles, ASceneReadAheadLoadsAsIfReadAtItsLoad) {
  Write("prefabs/Drop.json", R"({"name": "Drop", "components": [{"type": "Station", "speed": 4}]})");
  Write("scenes/game.json", R"({"objects": [{"prefab": "Drop", "name": "Big", "components": [
    {"type": "Station", "index": 2, "partner": "Small"}]}, {"name": "Small", "components": [{"type": "Station"}]}]})");
  world.scenes().PrepareAhead("game");
  world.scenes().PrepareAhead("game");  // asked twice, read once
  world.scenes().LoadScene("game");
  world.scenes().ProcessRequests();
  Object* big = world.Find("Big");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->GetComponent<Station>()->index, 2);
  EXPECT_FLOAT_EQ(big->GetComponent<Station>()->speed, 4.0f);
  // Small comes after Big in the file, so reading ahead must leave references open until the load.
  EXPECT_EQ(big->GetComponent<Station>()->partner.get(), world.Find("Small")->GetComponent<Station>());
  // Loaded again without reading ahead, the scene comes from the same template.
  world.scenes().LoadScene("game");
  world.scenes().ProcessRequests();
  EXPECT_EQ(world.Find("Big")->GetComponent<Station>()->index, 2);
}

TEST_F(SceneFiles, ASceneReadAheadFailsAtItsLoadAndNotBefore) {
  // Errors recorded by earlier tests would upset both the empty check and the count of one below.
  Log::ClearRecorded();
  Write("scenes/bad.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  world.scenes().PrepareAhead("bad");
  world.scenes().PrepareAhead("missing");  // never loaded: nothing is said of it
  // A whole frame passes, so a failure reported too early would have its chance to show.
  world.RunFrame(1.0f / 30.0f);
  EXPECT_TRUE(Log::Errors().empty());
  world.scenes().LoadScene("bad");
  world.scenes().ProcessRequests();
  // Exactly one error: the bad scene is reported once, and the missing one not at all.
  ASSERT_EQ(Log::Errors().size(), 1u);
  EXPECT_NE(Log::Errors()[0].find("cannot load scene \"bad\": scenes/bad.json: object \"A\", component Nope"),
            std::string::npos)
      << Log::Errors()[0];
  EXPECT_EQ(world.objectCount(), 0u);
  Log::ClearRecorded();
}

TEST_F(SceneFiles, ErrorsNameTheFileObjectAndField) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Station", "speed": "fast"}]}]})",
       "scenes/bad.json: object \"A\", component Station, field \"speed\": expected a number"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Station", "sped": 1}]}]}]})",
       "scenes/bad.json: object \"A/B\", component Station, field \"sped\": unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "scenes/bad.json: object \"A\", component Nope: unknown component type"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Station", "slots": [1, 2, 3, 4, 5]}]}]})",
       "field \"slots\": expected at most 4 values, found 5"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Station", "tint": "#12"}]}]})",
       "field \"tint\": \"#12\" is not a colour like #RRGGBB"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Station", "onPress":
          [{"target": "A", "component": "Station", "method": "Press", "arg": "x"}]}]}]})",
       "field \"onPress\": expected a whole number"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "object \"A\", field \"colour\": unknown key"},
      {R"({"objects": [{"name": "A", "prefab": "Missing"}]})", "no prefab \"Missing\""},
      {R"({"objects": [)", "scenes/bad.json: not valid JSON"},
      // A number too large for any type stops the parser with another kind of error.
      {R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})", "scenes/bad.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    // An empty result contains none of the expected texts, so a case that loads without an error
    // fails here too. The text after << is evaluated only on failure, when the case is parsed
    // again to print its message.
    EXPECT_NE(LoadFailure(c.text).find(c.expected), std::string::npos) << LoadFailure(c.text);
  }
}

TEST_F(SceneFiles, UnresolvedReferenceFailsTheLoadAndLeavesNoHalfScene) {
  // The JSON is valid and the component type is known; only the name "Nowhere" matches no object,
  // so the failure comes from settling references.
  Write("scenes/broken.json",
        R"({"objects": [{"name": "A", "components": [{"type": "Station", "target": "Nowhere"}]}]})");
  world.scenes().LoadScene("broken");
  world.scenes().ProcessRequests();
  EXPECT_EQ(world.Find("A"), nullptr);
  // A itself is sound but must not stay behind, so the count is checked as well as the name.
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(SceneFiles, AssetNamesCannotLeaveTheAssetsFolder) {
  EXPECT_THROW(AssetCache::Instance().PathOf("../etc/passwd"), LoadError);
  // Joining an absolute path to a folder with std::filesystem drops the folder, so such names need
  // refusing just as ".." does.
  EXPECT_THROW(AssetCache::Instance().PathOf("/etc/passwd"), LoadError);
  // Nothing writes this file: PathOf only forms the path and does not need the file to exist.
  EXPECT_EQ(AssetCache::Instance().PathOf("audio/wash.wav"), root / "audio/wash.wav");
}

}  // namespace
}  // namespace engine
