// The checks that keep a day playable: one mistake at a time, each found and
// named, and the small day itself passing.
#include "tools/daygen/layout_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/daygen/small_place.h"
#include "tools/daygen/carry_track.h"
#include "tools/daygen/reachability.h"

namespace daygen::test {
namespace {

using Json = nlohmann::ordered_json;

// Puts changed copies of the small day through the layout checks and through the two parts that
// need geometry, the walk from the start and the carry track. Most cases add a prop or move a
// station in the JSON, read it as a description and look for the expected problem text. The
// reachability and track tests call Reachability and CarryTrackRouter directly, so they can
// measure distances and heights that the checks report only as a problem. Positions in the cases
// depend on where the small day has its trees, client, dust box and cart.
std::vector<std::string> ProblemsOf(const Json& json) {
  const Catalogues catalogues = SmallCatalogues();
  return LayoutCheck(catalogues).Problems(DayDescription::FromJson(json, "day3.json"));
}

// The other cases rest on this one: a problem in the unchanged day could come first in their lists
// and hide the one they look for.
TEST(LayoutCheck, TheSmallDayIsPlayable) { EXPECT_TRUE(ProblemsOf(SmallDayJson()).empty()); }

// Only the first problem is compared, so a mistake may have further consequences, but its own
// message has to come before them.
TEST(LayoutCheck, FindsAndNamesEachMistake) {
  struct Mistake {
    const char* name;
    std::function<void(Json&)> make;
    const char* problem;
  };
  // The lambdas in the table capture this helper by reference, so it has to be declared before the
  // table and live as long as it does.
  const auto prop = [](const char* kind, double x, double z) { return Json{{"kind", kind}, {"at", {x, z}}}; };
  // The small day has three props, so an added one is always props[3]. The tree in the drops case
  // stands 2.5 and 3.5 away from the dust box at (6, -9): clear of the box itself, but on the
  // ground its drops need.
  const std::vector<Mistake> mistakes = {
      {"unknown place", [](Json& j) { j["place"] = "moon"; }, "place \"moon\" is not a kind of place"},
      {"unknown prop", [&](Json& j) { j["props"].push_back(prop("rocket", 0, 0)); }, "props[3] is a \"rocket\""},
      {"prop through the wall", [&](Json& j) { j["props"].push_back(prop("tree", 9.5, 0)); },
       "props[3] (tree) is not inside the walls"},
      {"props on each other", [&](Json& j) { j["props"].push_back(prop("tree", -5.5, 4.5)); },
       "props[3] (tree) overlaps props[0] (tree)"},
      {"prop on the start", [&](Json& j) { j["props"].push_back(prop("tree", 0.5, -8)); },
       "props[3] (tree) stands where the player starts"},
      {"station under a prop",
       [](Json& j) {
         j["client"] = {-6, 5};
       },
       "client (Client) overlaps props[0] (tree)"},
      {"stations side by side",
       [](Json& j) {
         // One unit from the client at (-7, 10). The two stations are clear of props and walls, so
         // only their distance from each other is wrong.
         j["upgrade"] = {-6, 10};
       },
       "upgrade (Upgrade) is too close to client"},
      {"station in the wall",
       [](Json& j) {
         j["carries"][0] = {-9.5, -9.5};
       },
       "carries[0] (Carry0) is not inside"},
      {"drops onto a prop", [&](Json& j) { j["props"].push_back(prop("tree", 3.5, -5.5)); },
       "dust_boxes[0] (DustBox0) throws its drops onto ground that is not open"},
      {"put point in a prop",
       [](Json& j) {
         j["energy"][5] = {-6, 4.5};
       },
       "energy[5] overlaps props[0] (tree)"},
      {"put point on a station",
       [](Json& j) {
         j["energy"][5] = {-6.5, 9.5};
       },
       "energy[5] is too close to client"},
  };
  for (const Mistake& mistake : mistakes) {
    Json json = SmallDayJson();
    mistake.make(json);
    const std::vector<std::string> problems = ProblemsOf(json);
    ASSERT_FALSE(problems.empty()) << mistake.name;
    EXPECT_NE(problems.front().find(mistake.problem), std::string::npos) << mistake.name << ": " << problems.front();
    // Each message must start with the file name, since problems of many days can be listed
    // together.
    EXPECT_EQ(problems.front().rfind("day3.json: ", 0), 0u) << mistake.name;
  }
}

TEST(LayoutCheck, DecorMayLieUnderStationsAndProps) {
  Json json = SmallDayJson();
  // The first stripe lies on the spot of the client and the second on that of a tree. A prop with
  // a collider would be reported at either place.
  json["props"].push_back({{"kind", "stripe"}, {"at", {-7, 10}}});
  json["props"].push_back({{"kind", "stripe"}, {"at", {-6, 4}}});
  EXPECT_TRUE(ProblemsOf(json).empty());
}

// Three blocks and the corner of the walls close the client in.
Json WalledInClient() {
  Json json = SmallDayJson();
  // Two blocks stand 2.2 north and south of the client at z 10, and the turned one closes the east
  // side; the outer wall does the rest. All tuples in the braced list must have the same type, so
  // 10.0 cannot be written as 10.
  for (const auto& [x, z, turn] : {std::tuple{-7.5, 12.2, 0}, std::tuple{-7.5, 7.8, 0}, std::tuple{-5.2, 10.0, 90}}) {
    json["props"].push_back({{"kind", "wall_block"}, {"at", {x, z}}, {"turn", turn}});
  }
  return json;
}

TEST(LayoutCheck, AStationThePlayerCannotWalkToIsReported) {
  const std::vector<std::string> problems = ProblemsOf(WalledInClient());
  ASSERT_FALSE(problems.empty());
  // The client touches none of the blocks, so the overlap checks have nothing to say about it.
  // Only the walk from the start shows that it is cut off.
  EXPECT_NE(problems.front().find("client (Client) cannot be reached from the start"), std::string::npos)
      << problems.front();
}

TEST(Reachability, FloodsFromTheStartAroundPropsAndNotThroughThem) {
  const Catalogues catalogues = SmallCatalogues();
  const DayDescription open = DayDescription::FromJson(SmallDayJson(), "day3.json");
  const Reachability walk(open, catalogues.props, *catalogues.places.Find("yard"), catalogues.start);
  EXPECT_TRUE(walk.Reaches({0, -8}, 0.2)) << "the start";
  EXPECT_TRUE(walk.Reaches({-7, 10}, 0.2)) << "a far corner";
  // The second argument is how far from the point a walkable spot may lie. The middle of the trunk
  // has none within 0.2 but has one within 0.8, so a thing inside an obstacle can still be in
  // reach from beside it.
  EXPECT_FALSE(walk.Reaches({-6, 4}, 0.2)) << "inside a tree's trunk";
  EXPECT_TRUE(walk.Reaches({-6, 4}, 0.8)) << "beside the trunk";
  // The north edge is at z 13, so the nearest ground inside is about 7 away, well over the 3.0
  // allowed.
  EXPECT_FALSE(walk.Reaches({0, 20}, 3.0)) << "outside the walls";

  const DayDescription closed = DayDescription::FromJson(WalledInClient(), "day3.json");
  const Reachability walled(closed, catalogues.props, *catalogues.places.Find("yard"), catalogues.start);
  // There is open ground around the client inside the blocks, but the flood begins at the player's
  // start and never enters it. Open ground alone does not count as reached.
  EXPECT_FALSE(walled.Reaches({-7, 10}, 1.0));
}

}  // namespace
}  // namespace daygen::test

namespace daygen::test {
namespace {

// The carry station's track of the small day with some props put in its way, or nothing.
std::optional<CarryTrack> TrackWith(const std::vector<Json>& props) {
  Json json = SmallDayJson();
  for (const Json& prop : props) json["props"].push_back(prop);
  const DayDescription day = DayDescription::FromJson(json, "day3.json");
  const Catalogues catalogues = SmallCatalogues();
  for (const StationPlacement& station : day.stations) {
    // An empty result from the router is passed on as it is. The small day has a carry station, so
    // in these tests nothing means that no track was found.
    if (station.kind == "Carry") return CarryTrackRouter(day, catalogues).Route(station);
  }
  return std::nullopt;
}

// Starts from 0, the height of the cart's home, so a track that dips below it would still give 0.
float Highest(const CarryTrack& track) {
  float top = 0.0f;
  for (const engine::BezierSample& sample : track.samples) top = std::max(top, sample.position.y);
  return top;
}

TEST(CarryTrack, RunsFromTheCartsHomeToTheSideOfItsDustBox) {
  const std::optional<CarryTrack> track = TrackWith({});
  ASSERT_TRUE(track);
  EXPECT_EQ(track->box, 0);
  // Samples are relative to the cart's home, so a track starts at the origin. To compare its end
  // with the dust box, the home position has to be added back first, as is done below.
  EXPECT_EQ(track->samples.front().position, glm::vec3(0.0f));
  // Home (-6.5, -9.5), box (6, -9): the cart stops 2.4 short of the box's centre.
  const glm::vec3 end = track->samples.back().position + glm::vec3(-6.5f, 0.0f, -9.5f);
  // Measured on the ground plane only. Home and box are about 12.5 apart, so a straight track is
  // about 10.1 long when it stops 2.4 short.
  EXPECT_NEAR(glm::distance(glm::vec2(end.x, end.z), glm::vec2(6.0f, -9.0f)), CarryTrack::kUnloadDistance, 1e-3f);
  EXPECT_FLOAT_EQ(Highest(*track), 0.0f);
  EXPECT_TRUE(track->posts.empty());
}

TEST(CarryTrack, BendsRoundALowPropRisesOverARowOfThemAndGivesUpAtTallOnes) {
  const auto block = [](double x, double z, int turn) {
    return Json{{"kind", "wall_block"}, {"at", {x, z}}, {"turn", turn}};
  };
  const auto tree = [](double x, double z) { return Json{{"kind", "tree"}, {"at", {x, z}}}; };
  // The line from home to the box passes x 0 at about z -9.24, so the single block at z -9.3
  // stands right on it. The row of two turned blocks leaves no way round on the ground, and the
  // trees are too tall to pass over.
  const struct {
    const char* name;
    std::vector<Json> props;
    bool routed;
    bool raised;
  } kCases[] = {
      {"one low block on the straight line", {block(0.0, -9.3, 0)}, true, false},
      {"a row of low blocks across the way", {block(0.0, -11.0, 90), block(0.0, -7.0, 90)}, true, true},
      {"a row of trees across the way",
       {tree(-2.5, -11.5), tree(-2.5, -9.5), tree(-2.5, -7.5), tree(-2.5, -5.5)},
       false,
       false},
  };
  for (const auto& c : kCases) {
    const std::optional<CarryTrack> track = TrackWith(c.props);
    ASSERT_EQ(track.has_value(), c.routed) << c.name;
    // Without a track there is nothing to measure, so the raised value of such a case is not used.
    if (!track) continue;
    // A track on the ground has height 0 and a raised one must rise above 2.0. Posts are expected
    // exactly when it is raised.
    EXPECT_EQ(Highest(*track) > 2.0f, c.raised) << c.name;
    EXPECT_EQ(track->posts.empty(), !c.raised) << c.name;
  }
}

TEST(LayoutCheck, ACarryStationWithoutAClearTrackIsReported) {
  Json json = SmallDayJson();
  // The same four trees that leave the router without a track above, now seen through the whole
  // check.
  for (const double z : {-11.5, -9.5, -7.5, -5.5}) json["props"].push_back({{"kind", "tree"}, {"at", {-2.5, z}}});
  bool reported = false;
  // Searches all problems and not just the first, because the row of trees may give rise to others
  // that come earlier.
  for (const std::string& problem : ProblemsOf(json)) {
    reported |= problem.find("carries[0] (Carry0) has no clear track to a dust box") != std::string::npos;
  }
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace daygen::test
