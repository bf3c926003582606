// The autopilot playing the first days from a fresh data folder turns every clean
// area of each day it completes clean, and the log says so once per area. CI plays
// the first four days; WASHDAY_CLEAN_AREA_DAYS=40 plays the whole first lap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "tests/e2e/run_binary.h"

namespace washday::test {
namespace {

int DaysToPlay() {
  const char* days = std::getenv("WASHDAY_CLEAN_AREA_DAYS");
  return days ? std::atoi(days) : 4;
}

// The names of the clean areas of a shipped day scene.
std::set<std::string> AreasOfDay(int day) {
  std::ifstream file(WASHDAY_ASSETS_DIR "/scenes/day" + std::to_string(day) + ".json");
  const nlohmann::json scene = nlohmann::json::parse(file);
  std::set<std::string> names;
  for (const auto& object : scene["objects"]) {
    if (object.value("name", "") != "CleanAreas") continue;
    for (const auto& area : object["children"]) names.insert(area["name"].get<std::string>());
  }
  return names;
}

// Day → the areas logged as cleaned during play that day, in log order (repeats kept).
std::map<int, std::multiset<std::string>> CleanedByDay(const std::filesystem::path& log) {
  const std::string prefix = "###:CleanArea:cleaned ";
  std::map<int, std::multiset<std::string>> cleaned;
  std::ifstream file(log);
  for (std::string line; std::getline(file, line);) {
    const size_t start = line.find(prefix);
    const size_t on = line.rfind(" on day ");
    if (start == std::string::npos || on == std::string::npos) continue;
    const std::string name = line.substr(start + prefix.size(), on - start - prefix.size());
    cleaned[std::stoi(line.substr(on + 8))].insert(name);
  }
  return cleaned;
}

TEST(CleanAreaRun, TheAutopilotCleansEveryAreaOfTheDaysItCompletesOnceEach) {
  const int days = DaysToPlay();
  const auto folder = FreshFolder("clean_areas");
  const auto run = RunWashday({"--headless", "--fixed-dt", "0.0333", "--autoplay", "--days", std::to_string(days),
                               "--frames", std::to_string(days * 20000), "--data-dir", (folder / "data").string()},
                              folder / "report.json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The autopilot may still get stuck on a day; the days it completed are checked all the same.
  const int completed = run.report["days_completed"].get<int>();
  ASSERT_GE(completed, std::min(days, 2)) << "the first day with a clean area is day 2";
  const auto cleaned = CleanedByDay(folder / "data" / "washday.log");
  int areas = 0;
  for (int day = 1; day <= completed; ++day) {
    const std::set<std::string> expected = AreasOfDay(day);
    const auto found = cleaned.find(day);
    const std::multiset<std::string> logged = found == cleaned.end() ? std::multiset<std::string>{} : found->second;
    EXPECT_EQ(logged, std::multiset<std::string>(expected.begin(), expected.end())) << "day " << day;
    areas += static_cast<int>(expected.size());
  }
  EXPECT_GT(areas, 0) << "none of the days played has a clean area";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
