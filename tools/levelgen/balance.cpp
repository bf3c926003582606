/*
 * Turns the balance JSON into plain plans, tracks and money rules, and derives variants from the
 * result. Load opens and parses the file and passes it to FromJson, which gives most sections to a
 * reader of their own. The readers fetch members through the Require helpers, so that a missing or
 * wrongly typed one raises a BalanceError with its path. Strings and weights read directly with
 * get raise the JSON library's exception instead, which Load turns into a BalanceError and
 * FromJson lets through. ForVariant needs a finished Balance and returns a changed copy.
 */
#include "tools/levelgen/balance.h"

#include <fstream>
#include <map>

#include "tools/levelgen/balance_error.h"

namespace levelgen {
namespace {

using Json = nlohmann::json;

// The result refers into parent, so parent must outlive it. A parent that is not an object is
// reported as a missing key too, because find then returns end.
const Json& Require(const Json& parent, const std::string& key, const std::string& where) {
  const auto found = parent.find(key);
  if (found == parent.end()) throw BalanceError(where + "." + key + " is missing");
  return *found;
}

double RequireNumber(const Json& parent, const std::string& key, const std::string& where) {
  const Json& value = Require(parent, key, where);
  if (!value.is_number()) throw BalanceError(where + "." + key + " must be a number");
  return value.get<double>();
}

int RequireInt(const Json& parent, const std::string& key, const std::string& where) {
  const Json& value = Require(parent, key, where);
  // A value written as 3.0 is refused as well, since the parser stores it as a floating point
  // number.
  if (!value.is_number_integer()) throw BalanceError(where + "." + key + " must be a whole number");
  return value.get<int>();
}

int IntCell(const Json& cell, const std::string& where) {
  if (!cell.is_number_integer()) throw BalanceError(where + " must be a whole number");
  return cell.get<int>();
}

std::vector<int> IntList(const Json& cell, const std::string& where) {
  if (!cell.is_array()) throw BalanceError(where + " must be a list of whole numbers");
  std::vector<int> values;
  // An empty list is accepted. Each item is checked under the list's own name, so an error does
  // not tell which item was wrong.
  for (const Json& item : cell) values.push_back(IntCell(item, where));
  return values;
}

// A day row read by the names of the "columns" list, so columns may come in any order.
DayPlan ReadDay(const Json& row, const std::map<std::string, size_t>& columns, const std::string& where) {
  // Finds a cell by column name: with columns ["day", "tier"], cell("tier") reads row[1]. An
  // unknown column is blamed on days.columns, a row that is too short on the row itself. Columns
  // that are never asked for are ignored.
  auto cell = [&](const char* name) -> const Json& {
    const auto column = columns.find(name);
    if (column == columns.end()) throw BalanceError("days.columns has no \"" + std::string(name) + "\"");
    if (!row.is_array() || column->second >= row.size()) throw BalanceError(where + " has no " + name);
    return row[column->second];
  };
  DayPlan plan;
  plan.day = IntCell(cell("day"), where + ".day");
  plan.bushes = IntCell(cell("bushes"), where + ".bushes");
  plan.tier = IntCell(cell("tier"), where + ".tier");
  plan.power = IntCell(cell("power"), where + ".power");
  plan.energy = IntCell(cell("energy"), where + ".energy");
  plan.mission = IntCell(cell("mission"), where + ".mission");
  plan.energyMissions = IntList(cell("energy_missions"), where + ".energy_missions");
  plan.option = IntCell(cell("option"), where + ".option");
  return plan;
}

std::vector<DayPlan> ReadDays(const Json& days) {
  std::map<std::string, size_t> columns;
  const Json& names = Require(days, "columns", "days");
  // Maps each name to its position; if a name appears twice, the later position wins.
  for (size_t i = 0; i < names.size(); ++i) columns[names[i].get<std::string>()] = i;
  std::vector<DayPlan> plans;
  const Json& rows = Require(days, "rows", "days");
  for (size_t i = 0; i < rows.size(); ++i)
    plans.push_back(ReadDay(rows[i], columns, "days.rows[" + std::to_string(i) + "]"));
  return plans;
}

DirtPlan ReadDirt(const Json& dirt) {
  DirtPlan plan;
  for (const Json& name : Require(dirt, "tiers", "dirt")) plan.tiers.push_back(name.get<std::string>());
  for (const Json& variant : Require(dirt, "variants", "dirt")) {
    // The shape is checked first because the lines below index both places of the pair.
    if (!variant.is_array() || variant.size() != 2) throw BalanceError("dirt.variants holds [name, weight] pairs");
    plan.variants.emplace_back(variant[0].get<std::string>(), variant[1].get<double>());
  }
  plan.weightGrowthPerTier = RequireNumber(dirt, "weight_growth_per_tier", "dirt");
  plan.tiersPerDay = RequireInt(dirt, "tiers_per_day", "dirt");
  // Checked once everything is read, so code using a DirtPlan from here can count on a first tier,
  // a first variant and at least one tier per day.
  if (plan.tiers.empty() || plan.variants.empty() || plan.tiersPerDay < 1) {
    throw BalanceError("dirt needs tiers, variants and tiers_per_day of at least 1");
  }
  return plan;
}

UpgradeTrack ReadTrack(const Json& track, const std::string& where) {
  UpgradeTrack upgrade;
  upgrade.value = Curve::FromJson(Require(track, "value", where), where + ".value");
  upgrade.price = Curve::FromJson(Require(track, "price", where), where + ".price");
  // The one member of a track that may be left out; when present it must still be a number.
  upgrade.levelsPerDay = track.contains("levels_per_day") ? RequireNumber(track, "levels_per_day", where) : 0.0;
  upgrade.starEvery = RequireInt(track, "star_every", where);
  upgrade.stars = RequireInt(track, "stars", where);
  if (upgrade.starEvery < 1) throw BalanceError(where + ".star_every must be at least 1");
  return upgrade;
}

Economy ReadEconomy(const Json& economy) {
  Economy rules;
  rules.moneyPerWeight = Curve::FromJson(Require(economy, "money_per_weight", "economy"), "economy.money_per_weight");
  rules.dropsPerTank = RequireInt(economy, "drops_per_tank", "economy");
  rules.clients = RequireInt(economy, "clients", "economy");
  rules.droneCoins = RequireInt(economy, "drone_coins", "economy");
  const Json& shares = Require(economy, "shares_of_dirt_income", "economy");
  // The longer path makes errors in the nested object precise, as in
  // "economy.shares_of_dirt_income.drone is missing".
  const std::string where = "economy.shares_of_dirt_income";
  rules.missionShare = RequireNumber(shares, "mission", where);
  rules.energyItemShare = RequireNumber(shares, "energy_item", where);
  rules.optionShare = RequireNumber(shares, "option", where);
  rules.droneShare = RequireNumber(shares, "drone", where);
  rules.leastReward = RequireInt(economy, "least_reward", "economy");
  // These three must be positive; the shares and the least reward are taken as they come, without
  // a range check.
  if (rules.dropsPerTank < 1 || rules.clients < 1 || rules.droneCoins < 1) {
    throw BalanceError("economy needs at least one drop per tank, one client and one drone coin");
  }
  return rules;
}

}  // namespace

Balance Balance::Load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw BalanceError("cannot read the balance file " + path.string());
  try {
    return FromJson(Json::parse(file));
  } catch (const Json::exception& error) {
    throw BalanceError(path.string() + ": " + error.what());
  }
}

Balance Balance::FromJson(const Json& json) {
  if (!json.is_object()) throw BalanceError("the balance file must hold one object");
  Balance balance;
  // Kept as raw JSON: the values are not checked here but when the document writer turns them into
  // text.
  balance.settings = Require(json, "settings", "balance");
  balance.days = ReadDays(Require(json, "days", "balance"));
  balance.dirt = ReadDirt(Require(json, "dirt", "balance"));
  balance.power = ReadTrack(Require(json, "power", "balance"), "power");
  balance.range = ReadTrack(Require(json, "range", "balance"), "range");
  balance.capacity = ReadTrack(Require(json, "capacity", "balance"), "capacity");
  balance.economy = ReadEconomy(Require(json, "economy", "balance"));
  balance.mostTankTrips = RequireInt(Require(json, "checks", "balance"), "most_tank_trips", "checks");
  balance.variants_ = Require(json, "variants", "balance");
  // Only the outer object is checked here; what a variant contains is looked at when ForVariant is
  // called for it.
  if (!balance.variants_.is_object() || balance.variants_.empty())
    throw BalanceError("variants must name at least one");
  return balance;
}

std::vector<std::string> Balance::VariantNames() const {
  std::vector<std::string> names;
  // The library's default object type sorts its keys, so the names come in alphabetical order, not
  // in the order of the file.
  for (const auto& [name, overrides] : variants_.items()) names.push_back(name);
  return names;
}

Balance Balance::ForVariant(const std::string& name) const {
  const auto found = variants_.find(name);
  if (found == variants_.end()) throw BalanceError("no variant \"" + name + "\"");
  const std::string where = "variants." + name;
  // Overrides go into a copy, so this balance stays as loaded and can serve for one variant after
  // another.
  Balance variant = *this;
  if (found->contains("settings")) {
    for (const auto& [key, value] : (*found)["settings"].items()) {
      // A variant may replace a setting but not add one. Without this test, a misspelt key would
      // be added silently by the assignment below.
      if (!settings.contains(key)) throw BalanceError(where + ".settings." + key + " is not a setting");
      variant.settings[key] = value;
    }
  }
  // The scales replace the copied values and are not multiplied with them; a variant that leaves
  // one out keeps the scale of this balance.
  if (found->contains("mission_scale")) variant.missionScale = RequireNumber(*found, "mission_scale", where);
  if (found->contains("price_scale")) variant.priceScale = RequireNumber(*found, "price_scale", where);
  return variant;
}

}  // namespace levelgen
