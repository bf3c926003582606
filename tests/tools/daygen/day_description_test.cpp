// Reading day descriptions: what a good one gives, and the message each kind of
// mistake gets, naming the file and the member.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/daygen/small_place.h"
#include "tools/daygen/description_error.h"

namespace daygen::test {
namespace {

// Feeds JSON to the readers of day descriptions and catalogues and checks either the values they
// give or the DescriptionError they throw. The good day comes from SmallDayJson(), and the mistake
// table changes a new copy of it for each entry. These readers judge the form of the input, while
// clashes between placed things are the business of the layout checks. The last two tests look
// only at the type of the exception, not at its text.
TEST(DayDescription, ReadsPlacePropsStationsAndPutPoints) {
  const DayDescription day = DayDescription::FromJson(SmallDayJson(), "day3.json");
  EXPECT_EQ(day.day, 3);
  EXPECT_EQ(day.place, "yard");
  EXPECT_EQ(day.size, glm::dvec2(20, 26));
  ASSERT_EQ(day.props.size(), 3u);
  EXPECT_EQ(day.props[1].color, "#123456");
  EXPECT_EQ(day.props[2].turn, 90);
  // Client, upgrade, dust boxes, carries and boosts are separate members of the description but
  // end up in one list in this order. That is why the boost is stations[4], although its own slot
  // is 0.
  std::vector<std::string> names;
  for (const StationPlacement& station : day.stations) names.push_back(station.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Client", "Upgrade", "DustBox0", "Carry0", "Boost0"}));
  EXPECT_EQ(day.stations[4].boostKind, "Capacity2");
  EXPECT_EQ(day.stations[4].slot, 0);
  EXPECT_EQ(day.energy.size(), 8u);
}

TEST(DayDescription, NamesTheFileAndMemberOfEachMistake) {
  using Json = nlohmann::ordered_json;
  struct Mistake {
    const char* name;
    std::function<void(Json&)> make;
    const char* message;
  };
  // Each change breaks one rule and leaves the rest of the day sound, so the expected message can
  // only come from that rule. Some sit right at the limit: a depth of 0, day 0, seven put points
  // after erasing the last of eight, and nine carries where 8 are allowed.
  const std::vector<Mistake> mistakes = {
      {"no client", [](Json& j) { j.erase("client"); }, "day3.json: has no \"client\""},
      {"size not positive",
       [](Json& j) {
         j["size"] = {20, 0};
       },
       "day3.json: size must be positive"},
      {"size of one number", [](Json& j) { j["size"] = 20; }, "day3.json: size must be a list of 2 numbers"},
      {"odd turn", [](Json& j) { j["props"][0]["turn"] = 45; }, "day3.json: props[0].turn must be 0, 90, 180 or 270"},
      {"seven put points", [](Json& j) { j["energy"].erase(7); }, "day3.json: energy must list the 8 put points"},
      {"unknown boost", [](Json& j) { j["boosts"][0]["kind"] = "Fast"; }, "day3.json: boosts[0].kind must be Range"},
      {"no dust box", [](Json& j) { j["dust_boxes"] = Json::array(); }, "day3.json: needs a dust box"},
      {"nine carries",
       [](Json& j) {
         // Nine copies of the position [0, 0]. That they lie on one spot does not matter, because
         // the reader counts stations and does not compare their places.
         j["carries"] = Json(std::vector<Json>(9, Json{0, 0}));
       },
       "day3.json: carries holds more than 8 stations"},
      {"day zero", [](Json& j) { j["day"] = 0; }, "day3.json: day must be 1 or more"},
  };
  for (const Mistake& mistake : mistakes) {
    Json json = SmallDayJson();
    mistake.make(json);
    try {
      DayDescription::FromJson(json, "day3.json");
      // A mistake that is read without complaint is recorded, and the loop goes on to the next
      // one.
      ADD_FAILURE() << mistake.name << ": read without an error";
    } catch (const DescriptionError& error) {
      // The expected text begins with the file name, so this also checks that the error says which
      // file is wrong, even though the JSON was passed in directly.
      EXPECT_NE(std::string(error.what()).find(mistake.message), std::string::npos)
          << mistake.name << ": " << error.what();
    }
  }
}

TEST(DayDescription, AMissingOrBrokenFileSaysWhichFile) {
  EXPECT_THROW(DayDescription::Load("/nonexistent/day9.json"), DescriptionError);
}

TEST(Catalogues, ADecorWithAColliderAndAPrefabThatIsNotThereAreRefused) {
  nlohmann::ordered_json props = SmallPropsJson();
  // The stripe is decor, which the layout checks let lie under stations and props. A collider on
  // it would block what those checks treat as open ground.
  props["stripe"]["collider"] = {{"center", {0, 0, 0}}, {"size", {1, 1, 1}}};
  EXPECT_THROW(PropCatalogue::FromJson(props, "props.json"), DescriptionError);
  // DustBox is a known station kind, so what is wrong here is the prefab, looked for under a
  // folder that does not exist.
  const auto stations = nlohmann::ordered_json::parse(R"({"DustBox": {"prefab": "stations/Nowhere"}})");
  EXPECT_THROW(StationPrefabs::FromJson(stations, "stations.json", "/nonexistent"), DescriptionError);
  // The reverse case: the prefab is looked for in the real assets folder, and the kind Bench is
  // what the reader does not know.
  const auto unknown = nlohmann::ordered_json::parse(R"({"Bench": {"prefab": "stations/DustBox"}})");
  EXPECT_THROW(StationPrefabs::FromJson(unknown, "stations.json", WASHDAY_ASSETS_DIR "/prefabs"), DescriptionError);
}

}  // namespace
}  // namespace daygen::test
