// The clean areas daygen places: the plan file's errors, where an area may not
// stand (one mistake at a time, each found and named), and what the scene gets.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/daygen/small_place.h"
#include "tools/daygen/clean_area_builder.h"
#include "tools/daygen/clean_area_check.h"
#include "tools/daygen/description_error.h"

namespace daygen::test {
namespace {

using Json = nlohmann::ordered_json;
// Takes small clean-area plans through loading, checking and scene building. Each case starts from
// SmallPlanJson(), usually changes it, and loads it with CleanAreaPlan::FromJson, often through
// WithPlan(), which puts it into otherwise ordinary small catalogues. CleanAreaCheck then compares
// the areas with the small day, and CleanAreaBuilder turns them into scene objects. Loading looks
// for each named prefab under this real assets folder, so cleaning/Manhole and cleaning/Patient
// must exist there.
const std::filesystem::path kPrefabs = WASHDAY_ASSETS_DIR "/prefabs";

// The one area here is days.3[0], so an area pushed by a test becomes days.3[1], the name the
// expected messages use. Each call parses a new value, which a test may change freely.
Json SmallPlanJson() {
  return Json::parse(R"({
    "kinds": {"manhole": {"prefab": "cleaning/Manhole", "room": 0.75},
              "patient": {"prefab": "cleaning/Patient", "room": 1.0}},
    "days": {"3": [{"kind": "manhole", "at": [2, -3]}]}})");
}

// Only the clean areas are replaced. A broken plan throws DescriptionError here, before any check
// runs, which is why the refusal test calls FromJson directly.
Catalogues WithPlan(const Json& plan) {
  Catalogues catalogues = SmallCatalogues();
  catalogues.cleanAreas = CleanAreaPlan::FromJson(plan, "clean_areas.json", kPrefabs);
  return catalogues;
}

// The catalogues stay in a local variable that outlives the checker built on them. The file name
// given to FromJson is the one the expected messages end with.
std::vector<std::string> ProblemsOf(const Json& plan) {
  const Catalogues catalogues = WithPlan(plan);
  return CleanAreaCheck(catalogues).Problems(DayDescription::FromJson(SmallDayJson(), "day3.json"));
}

// The outer braces become a JSON object because each element is a pair that starts with a string,
// while the two numbers become an array.
Json Area(const char* kind, double x, double z) { return Json{{"kind", kind}, {"at", {x, z}}}; }

TEST(CleanAreaCheck, AnAreaOnOpenGroundOrOverAMarkingIsFine) {
  Json plan = SmallPlanJson();
  plan["days"]["3"].push_back(Area("patient", 0, 2));  // over the decor stripe
  // Comparing with an empty list, rather than asking whether it is empty, makes gtest print the
  // unexpected problems.
  EXPECT_EQ(ProblemsOf(plan), std::vector<std::string>{});
}

TEST(CleanAreaCheck, FindsAndNamesEachMistake) {
  struct Mistake {
    const char* name;
    Json area;  // added to day 3 after the first area
    const char* problem;
  };
  // Each spot clashes with one thing only. At x 9.6 a manhole with room 0.75 reaches 10.35, past
  // the ground's edge at 10. The patient at (2.5, -2) is about 1.12 from the first manhole at (2,
  // -3), less than their rooms together, 1.0 + 0.75.
  const std::vector<Mistake> mistakes = {
      {"through the wall", Area("manhole", 9.6, -3), "days.3[1] is not inside the walls of day3.json"},
      {"on a prop", Area("manhole", -6, 4.5), "days.3[1] overlaps props[0] (tree) of day3.json"},
      {"at a station", Area("patient", 6, -6.5), "days.3[1] overlaps dust_boxes[0] (DustBox0) of day3.json"},
      {"on a put point", Area("manhole", 4, 2.5), "days.3[1] overlaps energy[1] of day3.json"},
      {"on the start", Area("manhole", 0.5, -7.5), "days.3[1] overlaps the player's start of day3.json"},
      {"on another area", Area("patient", 2.5, -2), "days.3[1] overlaps clean_areas.json: days.3[0]"},
  };
  for (const Mistake& mistake : mistakes) {
    SCOPED_TRACE(mistake.name);
    Json plan = SmallPlanJson();
    plan["days"]["3"].push_back(mistake.area);
    const std::vector<std::string> problems = ProblemsOf(plan);
    // Exactly one problem is wanted, so a clash reported twice or a second clash at the same spot
    // also fails. The message is built on failure, which includes an empty list, hence the test
    // before front().
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.front());
    EXPECT_NE(problems.front().find(mistake.problem), std::string::npos) << problems.front();
  }
}

TEST(CleanAreaPlan, RefusesABrokenPlanNamingTheMember) {
  struct Broken {
    const char* name;
    std::function<void(Json&)> make;
    const char* message;
  };
  // Each entry breaks one member of a sound plan. Day keys are JSON strings, so both a word and a
  // number below 1 have to be refused while reading; "0" is the boundary case, as days count from
  // 1.
  const std::vector<Broken> broken = {
      {"unknown kind", [](Json& j) { j["days"]["3"].push_back(Area("hydrant", 0, 0)); },
       "days.3[1].kind is \"hydrant\", which \"kinds\" does not list"},
      {"missing prefab", [](Json& j) { j["kinds"]["manhole"]["prefab"] = "cleaning/Nothing"; },
       "kinds.manhole.prefab names \"cleaning/Nothing\", which is not in"},
      {"no room", [](Json& j) { j["kinds"]["patient"]["room"] = 0; }, "kinds.patient.room must be above 0"},
      {"day that is not a number", [](Json& j) { j["days"]["six"] = Json::array(); }, "days.six is not a day number"},
      {"day zero", [](Json& j) { j["days"]["0"] = Json::array(); }, "days.0 is not a day number"},
  };
  for (const Broken& entry : broken) {
    SCOPED_TRACE(entry.name);
    Json plan = SmallPlanJson();
    entry.make(plan);
    try {
      CleanAreaPlan::FromJson(plan, "clean_areas.json", kPrefabs);
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining entries still run.
      ADD_FAILURE() << "accepted";
    } catch (const DescriptionError& error) {
      // Searches for a part of the text, since the full message may hold more, such as the folder
      // that was searched. An exception of another type is not caught here and fails the test.
      EXPECT_NE(std::string(error.what()).find(entry.message), std::string::npos) << error.what();
    }
  }
}

TEST(CleanAreaCheck, ADayOfThePlanWithoutADescriptionIsNamed) {
  Json plan = SmallPlanJson();
  // Only day 41 lacks a description. Day 3 is in the plan too, and comparing the whole list shows
  // that it is not reported.
  plan["days"]["41"] = Json::array({Area("manhole", 0, 0)});
  const Catalogues catalogues = WithPlan(plan);
  const std::vector<DayDescription> days = {DayDescription::FromJson(SmallDayJson(), "day3.json")};
  EXPECT_EQ(CleanAreaCheck(catalogues).DaysMissing(days),
            std::vector<std::string>{"clean_areas.json: day 41 has no description"});
}

// Children keep the order of the plan, but the number counts within a kind: manhole, patient,
// manhole gives Manhole0, Patient0, Manhole1. A single running count would name the last one
// Manhole2.
TEST(CleanAreaBuilder, WritesOnePrefabInstancePerAreaNamedByKindAndCount) {
  Json plan = SmallPlanJson();
  plan["days"]["3"].push_back(Area("patient", 0, 2));
  plan["days"]["3"].push_back(Area("manhole", -3, -4));
  const Catalogues catalogues = WithPlan(plan);
  const Json root = CleanAreaBuilder(catalogues.cleanAreas).Areas(3);
  EXPECT_EQ(root["name"], "CleanAreas");
  ASSERT_EQ(root["children"].size(), 3u);
  EXPECT_EQ(root["children"][0]["name"], "Manhole0");
  EXPECT_EQ(root["children"][1]["name"], "Patient0");
  EXPECT_EQ(root["children"][1]["prefab"], "cleaning/Patient");
  EXPECT_EQ(root["children"][2]["name"], "Manhole1");
  // The two numbers of the plan are x and z, and the builder puts height 0 between them. JSON
  // equality compares numbers by value, so -3 and -3.0 are equal here.
  EXPECT_EQ(root["children"][2]["position"], Json::parse("[-3, 0, -4]"));
  EXPECT_TRUE(CleanAreaBuilder(catalogues.cleanAreas).Areas(4).is_null());  // a day without areas gets no root
}

}  // namespace
}  // namespace daygen::test
