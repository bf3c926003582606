/*
 * Writes a finished plan out as the text of the level document. DocumentWriter::Text puts three
 * tables and then the settings into one ordered JSON object. For each table, a cell function turns
 * a row into strings held by name, and Element arranges them in the layout's order, so the cell
 * functions need not follow that order. Numbers are written as strings throughout. Bad settings
 * raise a BalanceError before any text is returned.
 */
#include "tools/levelgen/document_writer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/leveldata/data_code.h"
#include "game/leveldata/level_layout.h"
#include "tools/levelgen/balance_error.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;
using Cells = std::map<std::string, std::string>;

std::string Text(long long value) { return std::to_string(value); }
std::string Flag(bool value) { return value ? "1" : "0"; }

// A decimal with at most three decimals and no trailing zeros ("7.5", "40").
std::string Decimal(double value) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(3);
  text << value;
  std::string digits = text.str();
  // Three decimals are always printed, so trimming stops at the point at the latest: 40 goes from
  // "40.000" to "40." and then "40", keeping its own zero.
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

std::string List(int count, int placedCount, char separator) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += separator;
    // Placed entries are "0" and the rest "1": a count of 4 with 2 placed gives "0,0,1,1". A
    // placedCount above count simply gives all zeros.
    list += i < placedCount ? "0" : "1";
  }
  return list;
}

// Index is the row's position while Day comes from the plan. Cells with a slash hold two numbers,
// so a dropMoney of 5 and a dropWeight of 2 become "5/2".
Cells DayCells(const DayRow& day, int row) {
  const DayPlan& plan = day.plan;
  Cells cells{{"Index", Text(row)},
              {"Day", Text(plan.day)},
              {"UsePlayer0", "0"},
              {"UsePlayer1", "0"},
              {"UsePlayer2", "0"},
              {"PutEnergyList", List(washday::DataCode::ENERGY_MAX, plan.energy, ',')},
              {"PutPartsList", List(washday::DataCode::PARTS_MAX, 0, ',')},
              {"DustboxProduction", Text(day.dropMoney) + "/" + Text(day.dropWeight)},
              {"ClientType", Text(day.clientType)},
              {"MissionBushPercent", Text(day.mission)},
              {"MissionBushPercentMoney", Text(day.missionMoney)},
              {"MissionParts", "-1"},
              {"MissionPartsNum", "0"},
              {"MissionPartsMoney", "0"},
              {"OptionBushPercent", Text(day.option)},
              {"OptionBushPercentMoney", Text(day.optionMoney)},
              {"DroneMoneyNum", Text(day.droneCoinMoney) + "/" + Text(day.droneCoins)},
              {"Dummy", "0"}};
  // Sums the mission money and the three energy rewards, for example 100 + 20 + 30 + 0 = 150. The
  // option and drone money are not part of it.
  int clearMoney = day.missionMoney;
  for (int k = 0; k < 3; ++k) {
    // Three slots are always written. One without a planned mission gets kind -1 and number 0, but
    // its money is still read and added, so energyMoney needs an entry for each slot. Planned
    // missions beyond the third are not written.
    const bool present = k < static_cast<int>(plan.energyMissions.size());
    const std::string mission = "MissionEnergy" + std::to_string(k);
    cells[mission] = present ? "0" : "-1";  // energy kind 0, the only kind the items give
    cells[mission + "Num"] = Text(present ? plan.energyMissions[k] : 0);
    cells[mission + "Money"] = Text(day.energyMoney[k]);
    clearMoney += day.energyMoney[k];
  }
  cells["ClearMoney"] = Text(clearMoney);
  return cells;
}

Cells KindCells(const DirtKind& kind, int row) {
  return {{"Index", Text(row)},
          {"Name", kind.name},
          {"Player", "0"},
          {"PlayerPower", Text(kind.power)},
          {"Weight", Text(kind.weightThousandths)},
          {"Dummy", "0"}};
}

// Index and Level both come from the level itself, not from its position in the table.
Cells LevelCells(const LevelRow& level) {
  return {{"Index", Text(level.level)},
          {"Level", Text(level.level)},
          {"Power", Text(level.power)},
          {"PowerUseEnergy", Text(level.powerPrice)},
          {"PowerStarPoint", Flag(level.powerStar)},
          {"PowerLimitDay", Text(level.powerLimitDay)},
          {"Range", Text(level.rangeThousandths)},
          {"RangeMoney", Text(level.rangePrice)},
          {"RangeStarPoint", Flag(level.rangeStar)},
          {"RangeLimitDay", Text(level.rangeLimitDay)},
          {"Capacity", Text(level.capacity)},
          {"CapacityMoney", Text(level.capacityPrice)},
          {"CapacityStarPoint", Flag(level.capacityStar)},
          {"CapacityLimitDay", Text(level.capacityLimitDay)},
          {"Dummy", "0"}};
}

// One element object with the members in the layout's order.
Json Element(const washday::TableShape& shape, const Cells& cells) {
  Json element = Json::object();
  // A layout member without a cell makes at throw std::out_of_range, while a cell the layout does
  // not name is dropped silently. A renamed member therefore has to change in both places.
  for (const washday::TableMember& member : shape.members) element[member.name] = cells.at(member.name);
  return element;
}

template <class Rows, class ToCells>
Json Table(const washday::TableShape& shape, const Rows& rows, ToCells toCells) {
  Json table = Json::object();
  // The layout sets the number of rows. The plan must supply at least that many, as no size is
  // checked here, and further rows are left out.
  for (int row = 0; row < shape.rows; ++row)
    table[washday::LevelLayout::ElementKey(row)] = Element(shape, toCells(rows[row], row));
  return table;
}

std::string SettingText(const nlohmann::json& value, const washday::SettingKey& setting) {
  if (!value.is_number()) throw BalanceError("settings." + setting.key + " must be a number");
  const double number = value.get<double>();
  // The kind decides the unit: 1.5 is written as "1.5" for Decimal and "1500" for Thousandths, and
  // as "2" for Int, which rounds to the nearest whole number.
  switch (setting.kind) {
    case washday::SettingKind::Int:
      return Text(std::llround(number));
    case washday::SettingKind::Decimal:
      return Decimal(number);
    case washday::SettingKind::Thousandths:
      return Text(std::llround(number * 1000.0));
  }
  return "";
}

}  // namespace

std::string DocumentWriter::Text() const {
  using washday::LevelLayout;
  // Members stay in the order they are added, so the order of the statements below is the order in
  // the document.
  Json document = Json::object();
  document[LevelLayout::Days().documentKey] = Table(LevelLayout::Days(), plan_.days(), DayCells);
  document[LevelLayout::Bushs().documentKey] = Table(LevelLayout::Bushs(), plan_.kinds(), KindCells);
  document[LevelLayout::Player0().documentKey] =
      Table(LevelLayout::Player0(), plan_.levels(), [](const LevelRow& level, int) { return LevelCells(level); });
  const nlohmann::json& settings = plan_.balance().settings;
  for (const auto& [key, value] : settings.items()) {
    const auto& known = LevelLayout::Settings();
    // The loop further down visits known settings only, so a misspelt or extra key would go
    // unnoticed without this pass.
    if (std::none_of(known.begin(), known.end(), [&](const washday::SettingKey& s) { return s.key == key; })) {
      throw BalanceError("settings." + key + " is not a setting of the level document");
    }
  }
  for (const washday::SettingKey& setting : LevelLayout::Settings()) {
    // The opposite check: each setting in the layout needs a value, and none is filled in by
    // default.
    if (!settings.contains(setting.key)) throw BalanceError("settings." + setting.key + " is missing");
    document[setting.key] = SettingText(settings[setting.key], setting);
  }
  return document.dump(2) + "\n";
}

}  // namespace levelgen
