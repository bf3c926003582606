/*
 * Reads the clean area plan from JSON and answers lookups by kind and by day. Kinds are read
 * before days so that each placed area can be checked against them, which lets later users look a
 * kind up without expecting null. Errors are raised through the JSON member concerned, so the
 * message names its place in the file.
 */
#include "tools/daygen/clean_area_plan.h"

#include "tools/daygen/json_file.h"
#include "tools/daygen/json_member.h"

namespace daygen {
namespace {

CleanAreaKind ReadKind(const JsonMember& entry, const std::filesystem::path& prefabFolder) {
  CleanAreaKind kind{entry["prefab"].Text(), entry["room"].Number()};
  if (!std::filesystem::exists(prefabFolder / (kind.prefab + ".json"))) {
    entry["prefab"].Fail("names \"" + kind.prefab + "\", which is not in " + prefabFolder.string());
  }
  if (kind.room <= 0.0) entry["room"].Fail("must be above 0");
  return kind;
}

// The whole key must be a number: "6a" stops after one character and fails, and text or an
// overflowing number makes stoi throw, which ends in the same failure.
int DayNumber(const JsonMember& days, const std::string& key) {
  size_t used = 0;
  int day = 0;
  try {
    day = std::stoi(key, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != key.size() || day < 1) days[key].Fail("is not a day number");
  return day;
}

}  // namespace

CleanAreaPlan CleanAreaPlan::Load(const std::filesystem::path& file, const std::filesystem::path& prefabFolder) {
  return FromJson(JsonFile::Read(file), file.filename().string(), prefabFolder);
}

CleanAreaPlan CleanAreaPlan::FromJson(const nlohmann::ordered_json& json, const std::string& source,
                                      const std::filesystem::path& prefabFolder) {
  const JsonMember root(json, source);
  CleanAreaPlan plan;
  const JsonMember kinds = root["kinds"];
  for (const std::string& name : kinds.Keys()) plan.kinds_[name] = ReadKind(kinds[name], prefabFolder);
  const JsonMember days = root["days"];
  for (const std::string& key : days.Keys()) {
    // The entry is made even when the list is empty, so Days still reports that day. Keys such as
    // "6" and "06" share one list.
    std::vector<CleanAreaPlacement>& areas = plan.days_[DayNumber(days, key)];
    for (const JsonMember& area : days[key].Elements()) {
      const std::string kind = area["kind"].Text();
      if (!plan.Find(kind)) area["kind"].Fail("is \"" + kind + "\", which \"kinds\" does not list");
      areas.push_back({kind, area["at"].Vec2(), area.path()});
    }
  }
  return plan;
}

const CleanAreaKind* CleanAreaPlan::Find(const std::string& kind) const {
  const auto found = kinds_.find(kind);
  return found == kinds_.end() ? nullptr : &found->second;
}

const std::vector<CleanAreaPlacement>& CleanAreaPlan::For(int day) const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::vector<CleanAreaPlacement> kNone;
  const auto found = days_.find(day);
  return found == days_.end() ? kNone : found->second;
}

std::vector<int> CleanAreaPlan::Days() const {
  std::vector<int> days;
  for (const auto& [day, areas] : days_) days.push_back(day);
  return days;
}

}  // namespace daygen
