#pragma once
// The missions of the current day, read from the day table: the clean share, up to
// three energy counts, a parts count, and the optional higher clean share. The
// client window shows them, the client pays them and CheckComplete tests them.
#include <array>
#include <optional>

namespace washday {

class DataCode;
class MainCode;

struct DayMission {
  float progress = 0.0f;  // clean share in percent, or a count
  int target = 0;
  int money = 0;             // paid when collected
  int* collected = nullptr;  // the MainCode flag, 0 or 1
  bool Met() const { return progress >= static_cast<float>(target); }
};

// Rows of the client window: 0 clean share, 1-3 energy kinds, 4 parts, 5 the optional goal.
constexpr int MISSION_ROWS = 6;
constexpr int MISSION_OPTION = 5;

// The day's missions by row; a row the day does not have is empty. cleanShare is the
// percentage of the day's dirt washed so far.
std::array<std::optional<DayMission>, MISSION_ROWS> DayMissions(MainCode& main, const DataCode& data, float cleanShare);

}  // namespace washday
