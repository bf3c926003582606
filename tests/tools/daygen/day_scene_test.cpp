// The scene a description becomes: the objects the game finds by name, the
// ground and walls the dirt bakers and the player stand on, props with their
// colliders and tints, and stations as prefab instances once they are listed.
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/tools/daygen/small_place.h"
#include "tools/daygen/description_error.h"
#include "tools/daygen/json_text.h"

namespace daygen::test {
namespace {

// Builds scenes from the small day and examines the resulting JSON by object name, much as the
// game looks its objects up. Build() in the fixture returns the object list, and Named() returns a
// pointer to the first match in it, or null. That pointer is valid only while the list lives, so
// tests keep the list in a local variable before following one. Variations come from the
// catalogues: added lighting, or station prefabs in a temporary folder. The last test covers the
// text form the JSON is written in.
const Json* Named(const Json& objects, const std::string& name) {
  for (const Json& object : objects) {
    if (object.value("name", "") == name) return &object;
  }
  return nullptr;
}

class DaySceneTest : public ::testing::Test {
 protected:
  // Returns a copy of the list, not a reference into the temporary scene, so the result stays
  // valid after the call.
  Json Build(const Catalogues& catalogues) const { return DayScene::Build(day, catalogues)["objects"]; }
  DayDescription day = DayDescription::FromJson(SmallDayJson(), "day3.json");
};

TEST_F(DaySceneTest, GroundIsTheSafeZoneWithABoxUnderItsSurface) {
  const Json objects = Build(SmallCatalogues());
  const Json* ground = Named(objects, "SafeZone");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ((*ground)["scale"], Json({20, 1, 26}));
  // With a height scale of 1, a unit box centred at -0.5 spans -1 to 0, which puts its top level
  // with the surface at height 0. Centred at 0 it would stand half a unit above the ground.
  EXPECT_EQ((*ground)["components"][1], Json({{"type", "BoxCollider"}, {"center", {0, -0.5, 0}}}));
}

TEST_F(DaySceneTest, APlaceWithASunAndSkyLightsItsDayAndOneWithoutLeavesTheGamesLight) {
  // The small yard has no light entry, so the scene must hold no Lighting object at all. The
  // pointer into the temporary list is only compared with null.
  EXPECT_EQ(Named(Build(SmallCatalogues()), "Lighting"), nullptr);
  Catalogues lit = SmallCatalogues();
  nlohmann::ordered_json places = SmallPlacesJson();
  places["yard"]["light"] =
      nlohmann::ordered_json::parse(R"({"sun": "#FFF3DC", "intensity": 0.9, "sky": "#7A8490", "ground": "#55504A"})");
  lit.places = PlaceStyles::FromJson(places, "places.json");
  const Json objects = Build(lit);
  const Json* lighting = Named(objects, "Lighting");
  ASSERT_NE(lighting, nullptr);
  // The members change names on the way: sun becomes color, sky becomes ambientSky and ground
  // becomes ambientGround.
  EXPECT_EQ((*lighting)["components"][0], Json({{"type", "SceneLighting"},
                                                {"color", "#FFF3DC"},
                                                {"intensity", 0.9},
                                                {"ambientSky", "#7A8490"},
                                                {"ambientGround", "#55504A"}}));
  // The negative value is refused when the place styles are read, so it never gets as far as
  // building a scene.
  places["yard"]["light"]["intensity"] = -1;
  EXPECT_THROW(PlaceStyles::FromJson(places, "places.json"), DescriptionError);
}

TEST_F(DaySceneTest, WallsStandOnTheGroundsEdgesWithColliders) {
  const Json objects = Build(SmallCatalogues());
  const Json* walls = Named(objects, "Walls");
  ASSERT_NE(walls, nullptr);
  const Json& children = (*walls)["children"];
  ASSERT_EQ(children.size(), 4u);
  // The ground is 26 deep, so its north edge is at z = 13. A wall 0.9 high has its centre at 0.45
  // to stand on the ground.
  EXPECT_EQ((*Named(children, "North"))["position"], Json({0, 0.45, 13}));
  // The side wall is 25.7 long, not 26: the end walls are centred on the edges and 0.3 thick, so
  // each takes 0.15 from the inner depth. At full length the walls would run into each other at
  // the corners.
  EXPECT_EQ((*Named(children, "West"))["scale"], Json({0.3, 0.9, 25.7}));
  for (const Json& wall : children) EXPECT_EQ(wall["components"][1]["type"], "BoxCollider") << wall["name"];
}

TEST_F(DaySceneTest, PropsAreNamedByKindAndCountAndTakeTheirTint) {
  const Json objects = Build(SmallCatalogues());
  const Json& props = (*Named(objects, "Props"))["children"];
  ASSERT_EQ(props.size(), 3u);
  // The number counts within a kind, so the stripe is Stripe0 although it is the third prop.
  EXPECT_EQ(props[0]["name"], "Tree0");
  EXPECT_EQ(props[1]["name"], "Tree1");
  EXPECT_EQ(props[2]["name"], "Stripe0");
  EXPECT_EQ(props[2]["rotation"], Json({0, 90, 0}));
  EXPECT_EQ(props[0]["components"][0], Json({{"type", "BoxCollider"}, {"center", {0, 1, 0}}, {"size", {0.5, 2, 0.5}}}));
  EXPECT_FALSE(props[2].contains("components")) << "decor has no collider";
  // The second child of a tree is its crown and the first its trunk. The colour is returned by
  // value, so it does not depend on the tree it was read from.
  const auto crownColor = [](const Json& tree) {
    return tree["children"][1]["components"][0]["materials"][0]["color"];
  };
  // The first tree names no colour and keeps the one from the catalogue, while the second brings
  // its own. Checking both shows that a tint does not leak into other props of the same kind.
  EXPECT_EQ(crownColor(props[0]), "#4CAF50");
  EXPECT_EQ(crownColor(props[1]), "#123456");
  EXPECT_EQ(props[1]["children"][0]["components"][0]["materials"][0]["color"], "#8B5A2B") << "the trunk takes no tint";
}

TEST_F(DaySceneTest, StationsAreNamedForTheGameAndFaceTheMiddle) {
  const Json objects = Build(SmallCatalogues());
  for (const char* name : {"Client", "Upgrade", "DustBox0", "Carry0", "Boost0"})
    EXPECT_NE(Named(objects, name), nullptr) << name;
  EXPECT_EQ((*Named(objects, "Boost0"))["rotation"], Json({0, 180, 0})) << "north of the middle, facing south";
  EXPECT_FALSE(Named(objects, "DustBox0")->contains("prefab")) << "no prefab listed: an empty object";
  const Json& points = (*Named(objects, "EnergyPutPoints"))["children"];
  ASSERT_EQ(points.size(), 8u);
  // Each name is the index of the point in the description, so the order of the energy list must
  // be kept. Point 1, given as [4, 3], lands at x 4 and z 3.
  for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i]["name"], std::to_string(i));
  EXPECT_EQ(points[1]["position"], Json({4, 0, 3}));
}

TEST_F(DaySceneTest, ListedPrefabsAreInstancedWithTheSlotAndTheBoostsKind) {
  // Reading the catalogue refuses prefabs that are not on disk, so the listed ones are created
  // here. An empty JSON object is enough, as the scene refers to a prefab by name.
  engine::test::TempFolder prefabs;
  std::filesystem::create_directories(prefabs / "stations");
  for (const char* name : {"DustBox", "Boost"})
    ASSERT_TRUE(engine::WriteFileAtomic(prefabs / "stations" / (std::string(name) + ".json"), "{}"));
  // "index" lists the component types that are told the slot of the station, and "kind" names the
  // one told which boost it is.
  const auto stations = Json::parse(R"({
      "DustBox": {"prefab": "stations/DustBox", "index": ["DustBoxTriggerCode", "DustBoxCode"]},
      "Boost": {"prefab": "stations/Boost", "index": ["BoostCode"], "kind": "BoostCode"}})");
  const Json objects = Build(SmallCatalogues(stations, prefabs.path()));
  const Json& box = *Named(objects, "DustBox0");
  EXPECT_EQ(box["prefab"], "stations/DustBox");
  EXPECT_EQ(box["components"], Json::parse(R"([{"type": "DustBoxTriggerCode", "index": 0},
                                               {"type": "DustBoxCode", "index": 0}])"));
  // The boost kind joins the index in one BoostCode entry; the component is not listed twice.
  EXPECT_EQ((*Named(objects, "Boost0"))["components"],
            Json::parse(R"([{"type": "BoostCode", "index": 0, "kind": "Capacity2"}])"));
  // A carry station is its cart, told its slot, dust box and track, its zone and its track.
  const Json& cart = *Named(objects, "Carry0");
  EXPECT_EQ(cart["prefab"], "stations/Carry");
  EXPECT_EQ(cart["components"][0], Json::parse(R"({"type": "CarryCode", "index": 0, "finish_dust_box_index": 0})"));
  // The cart refers to its track by object name, so this text and the name of the CarryTrack0
  // object checked below must change together.
  EXPECT_EQ(cart["components"][1]["pathCreator"], "CarryTrack0");
  EXPECT_EQ((*Named(objects, "CarryZone0"))["components"],
            Json::parse(R"([{"type": "CarryTriggerCode", "index": 0}])"));
  EXPECT_EQ((*Named(objects, "CarryTrack0"))["components"][0]["type"], "BezierPath");
}

TEST(JsonText, KeepsWhatFitsOnOneLineAndBreaksTheRest) {
  const Json small = Json::parse(R"({"name": "A", "position": [0, 1.5, 2]})");
  EXPECT_EQ(JsonText::Pretty(small), "{\"name\": \"A\", \"position\": [0, 1.5, 2]}\n");
  Json wide = {{"objects", Json::array()}};
  // Eight objects of 19 characters each make about 180 characters on one line, too wide to keep,
  // while each object alone still fits. So the list is broken and its elements are not.
  for (int i = 0; i < 8; ++i) wide["objects"].push_back({{"name", "Object" + std::to_string(i)}});
  const std::string text = JsonText::Pretty(wide);
  // Searching backwards from position 0 can match only at the start, which makes this a test for a
  // prefix.
  EXPECT_EQ(text.rfind("{\n  \"objects\": [\n    {\"name\": \"Object0\"},\n", 0), 0u) << text;
  // Reading the text back shows that the line breaks changed the layout and not the content.
  EXPECT_EQ(Json::parse(text), wide);
}

}  // namespace
}  // namespace daygen::test
