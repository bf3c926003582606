#pragma once
// Reading what a run of the binary leaves in its data folder and what the shipped
// day scenes hold, for the checks of the autopilot's runs.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace washday::test {

// The names of the clean areas of a shipped day scene.
std::set<std::string> AreasOfDay(int day);
// Day → the areas logged as cleaned during play that day, in log order (repeats kept).
std::map<int, std::multiset<std::string>> CleanedByDay(const std::filesystem::path& log);
// How many lines of a file hold a text.
int LinesWith(const std::filesystem::path& file, const std::string& text);

// Expects the log of a run to say, on each of days 1 … days, that every clean area of
// that day's scene was cleaned, once each; returns how many areas those days have.
int ExpectEveryAreaCleanedOnce(const std::filesystem::path& log, int days);

// The longest a day of an autopilot run may take, in simulated seconds.
constexpr double kLongestDaySeconds = 8 * 60.0;
// Expects a run's report to list days 1 … days in order, each completed within
// kLongestDaySeconds and with the player's purse and upgrade levels at its end.
void ExpectEachDayListedInTime(const nlohmann::json& report, int days);

}  // namespace washday::test
