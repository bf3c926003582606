// A day scene split for the bake: the place stays, the stations go and leave
// their spots to keep clear, the clean areas (which only watch the dirt) go, and a file that is not a scene is an
// error.
#include "tools/bake/day_ground.h"

#include <gtest/gtest.h>

#include "tools/bake/bake_error.h"

namespace bake::test {
namespace {

TEST(DayGround, LeavesOutTheStationsAndKeepsTheirSpots) {
  const DayGround ground = DayGround::FromSceneText(R"({"objects": [
      {"name": "SafeZone"}, {"name": "Walls"}, {"name": "Props", "children": [{"name": "Tree0"}]},
      {"name": "Client", "position": [-7, 0, 10]}, {"name": "Upgrade", "position": [6, 0, 9]},
      {"prefab": "stations/DustBox", "name": "DustBox0", "position": [6, 0, -9]},
      {"name": "Carry0", "position": [-6, 0, -9]}, {"name": "Boost1", "position": [0, 0, 9]},
      {"name": "EnergyPutPoints", "children": [{"name": "0", "position": [1, 0, 1]}]},
      {"name": "CleanAreas", "children": [{"prefab": "cleaning/Manhole", "name": "Manhole0"}]}]})",
                                                    "day9");
  const nlohmann::json place = nlohmann::json::parse(ground.PlaceText());
  std::vector<std::string> kept;
  for (const auto& object : place["objects"]) kept.push_back(object["name"]);
  EXPECT_EQ(kept, (std::vector<std::string>{"SafeZone", "Walls", "Props"}));
  ASSERT_EQ(ground.keepOuts().size(), 5u) << "five stations; the put points and the clean areas need no room";
  EXPECT_EQ(ground.keepOuts()[2].at, glm::vec2(6, -9));
  EXPECT_GT(ground.keepOuts()[2].radius, ground.keepOuts()[0].radius) << "a dust box needs more room";
}

TEST(DayGround, TextThatIsNotASceneIsAnErrorNamingTheScene) {
  for (const char* text : {"", "{\"objects\": 3}", "[1, 2]", "{\"objects\": [ ]"}) {
    try {
      DayGround::FromSceneText(text, "day9");
      ADD_FAILURE() << "read: " << text;
    } catch (const BakeError& error) {
      EXPECT_NE(std::string(error.what()).find("day9"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace bake::test
