/*
 * Builds the day's mission list afresh on each call, joining targets and money from the table row
 * data_day_index with the progress counted in MainCode. The clean share and the optional goal are
 * filled in directly, the four count missions through CountMission, which leaves a row empty when
 * it has no usable kind. Each entry points at its collected flag inside MainCode, so it must not
 * outlive that object.
 */
#include "game/core/day_missions.h"

#include <set>
#include <string>

#include "engine/core/log.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace washday {
namespace {

// A mission of a kind no counter has could never be met: it is left out, logged once a run.
bool IsCounterKind(int kind, int row, const char* column) {
  // The kind becomes an index into the counters, so it has to pass here before CountMission uses
  // it.
  if (kind >= 0 && kind < MainCode::MACHINE_MAX) return true;
  static std::set<std::string> reported;
  const std::string place = "day row " + std::to_string(row) + ": " + column + " " + std::to_string(kind);
  // insert reports true for a new text only, so a mission list that is rebuilt every frame does
  // not fill the log with the same row.
  if (reported.insert(place).second) engine::Log::Error(place + " is no counter 0 to 15; that mission is left out");
  return false;
}

// A count mission of an energy or parts kind; kind -1 means the day has none.
std::optional<DayMission> CountMission(int kind, const char* column, int row,
                                       const std::array<int, MainCode::MACHINE_MAX>& counts, int target, int money,
                                       int& collected) {
  // -1 is tested first, so a day that simply lacks the mission is not logged as an error.
  if (kind == -1 || !IsCounterKind(kind, row, column)) return std::nullopt;
  // The progress is a copy of the counter at this moment, while the flag is passed by reference
  // and stays live. With kind 3, a counter of 12 and a target of 10, Met() is true.
  return DayMission{static_cast<float>(counts.at(static_cast<size_t>(kind))), target, money, &collected};
}

}  // namespace

std::array<std::optional<DayMission>, MISSION_ROWS> DayMissions(MainCode& m, const DataCode& d, float cleanShare) {
  const int row = m.data_day_index;
  std::array<std::optional<DayMission>, MISSION_ROWS> missions;
  missions[0] = DayMission{cleanShare, d.getDataDays_MissionBushPercent(row),
                           d.getDataDays_MissionBushPercentMoney(row), &m.data_mission_bush_percent};
  missions[1] = CountMission(d.getDataDays_MissionEnergy0(row), "MissionEnergy0", row, m.data_get_energy,
                             d.getDataDays_MissionEnergy0Num(row), d.getDataDays_MissionEnergy0Money(row),
                             m.data_mission_energy0);
  missions[2] = CountMission(d.getDataDays_MissionEnergy1(row), "MissionEnergy1", row, m.data_get_energy,
                             d.getDataDays_MissionEnergy1Num(row), d.getDataDays_MissionEnergy1Money(row),
                             m.data_mission_energy1);
  missions[3] = CountMission(d.getDataDays_MissionEnergy2(row), "MissionEnergy2", row, m.data_get_energy,
                             d.getDataDays_MissionEnergy2Num(row), d.getDataDays_MissionEnergy2Money(row),
                             m.data_mission_energy2);
  missions[4] =
      CountMission(d.getDataDays_MissionParts(row), "MissionParts", row, m.data_get_parts,
                   d.getDataDays_MissionPartsNum(row), d.getDataDays_MissionPartsMoney(row), m.data_mission_parts);
  // A target of 0 stands for no optional goal; without this test it would count as met from the
  // start.
  if (const int option = d.getDataDays_OptionBushPercent(row); option != 0) {
    missions[MISSION_OPTION] =
        DayMission{cleanShare, option, d.getDataDays_OptionBushPercentMoney(row), &m.data_option_bush_percent};
  }
  return missions;
}

}  // namespace washday
