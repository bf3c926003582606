/*
 * Turns the day scenes and a run's log into sets of area names and compares the two day by day.
 * ExpectEveryAreaCleanedOnce takes the expected names from AreasOfDay and the logged ones from
 * CleanedByDay; the remaining helpers count matching lines and check the days list of a report.
 */
#include "tests/e2e/run_files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace washday::test {

std::set<std::string> AreasOfDay(int day) {
  std::ifstream file(WASHDAY_ASSETS_DIR "/scenes/day" + std::to_string(day) + ".json");
  // A missing or malformed scene throws here, so it cannot pass as a day without areas.
  const nlohmann::json scene = nlohmann::json::parse(file);
  std::set<std::string> names;
  for (const auto& object : scene["objects"]) {
    if (object.value("name", "") != "CleanAreas") continue;
    for (const auto& area : object["children"]) names.insert(area["name"].get<std::string>());
  }
  return names;
}

// Reads lines such as "###:CleanArea:cleaned Yard on day 2", which adds "Yard" under 2. A log that
// cannot be opened gives an empty map.
std::map<int, std::multiset<std::string>> CleanedByDay(const std::filesystem::path& log) {
  const std::string prefix = "###:CleanArea:cleaned ";
  std::map<int, std::multiset<std::string>> cleaned;
  std::ifstream file(log);
  for (std::string line; std::getline(file, line);) {
    const size_t start = line.find(prefix);
    // Searching from the end keeps an area name whole even if it holds " on day " itself; the 8
    // below is the length of that text.
    const size_t on = line.rfind(" on day ");
    if (start == std::string::npos || on == std::string::npos) continue;
    const std::string name = line.substr(start + prefix.size(), on - start - prefix.size());
    cleaned[std::stoi(line.substr(on + 8))].insert(name);
  }
  return cleaned;
}

// A line counts once however often it holds the text, and a file that cannot be opened counts as
// 0.
int LinesWith(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file);
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

int ExpectEveryAreaCleanedOnce(const std::filesystem::path& log, int days) {
  const auto cleaned = CleanedByDay(log);
  int areas = 0;
  for (int day = 1; day <= days; ++day) {
    const std::set<std::string> expected = AreasOfDay(day);
    const auto found = cleaned.find(day);
    const std::multiset<std::string> logged = found == cleaned.end() ? std::multiset<std::string>{} : found->second;
    // Comparing multisets catches an area cleaned twice as well as one left out; a day with no log
    // lines compares as empty.
    EXPECT_EQ(logged, std::multiset<std::string>(expected.begin(), expected.end())) << "day " << day;
    areas += static_cast<int>(expected.size());
  }
  return areas;
}

void ExpectEachDayListedInTime(const nlohmann::json& report, int days) {
  const auto& list = report["days"];
  // A wrong length leaves this function at once, which keeps the indexing below in range; the
  // calling test goes on.
  ASSERT_EQ(list.size(), static_cast<size_t>(days));
  for (int i = 0; i < days; ++i) {
    const auto& day = list[static_cast<size_t>(i)];
    EXPECT_EQ(day["day"], i + 1);
    EXPECT_GT(day["sim_seconds"].get<double>(), 0.0) << "day " << i + 1;
    EXPECT_LE(day["sim_seconds"].get<double>(), kLongestDaySeconds) << "day " << i + 1;
    for (const char* field : {"money", "energy", "power", "range", "capacity"}) EXPECT_TRUE(day.contains(field));
    EXPECT_GT(day["patches"].get<int>(), 0) << "day " << i + 1;
  }
}

}  // namespace washday::test
