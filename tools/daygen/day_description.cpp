/*
 * Parses and validates one day's JSON into a DayDescription, failing at the first bad member.
 * Single stations and slotted ones end up in one list, told apart by kind and slot, which the
 * scene builder walks in order. Checks here cover the shape and range of values; whether names
 * such as the place or a prop kind exist is not looked at.
 */
#include "tools/daygen/day_description.h"

#include <algorithm>
#include <set>

#include "tools/daygen/json_file.h"
#include "tools/daygen/json_member.h"

namespace daygen {
namespace {

const std::set<std::string> kBoostKinds = {"Range", "Speed", "Capacity1", "Capacity2"};

PropPlacement ReadProp(const JsonMember& prop) {
  PropPlacement read{prop["kind"].Text(), prop["at"].Vec2(), 0, std::nullopt, prop.member()};
  if (prop.Has("turn")) read.turn = prop["turn"].Int();
  // The remainder test alone would let -90 and 360 through, so the range is checked too.
  if (read.turn % 90 != 0 || read.turn < 0 || read.turn >= 360) prop["turn"].Fail("must be 0, 90, 180 or 270");
  if (prop.Has("color")) read.color = prop["color"].Text();
  return read;
}

StationPlacement ReadPoint(const JsonMember& point, const std::string& kind) {
  // Client and upgrade have no slot, so the kind doubles as the object name.
  return {kind, kind, -1, point.Vec2(), "", point.member()};
}

// The slotted stations of one kind: "dust_boxes": [[x, z], …] or, for boosts, [{"at", "kind"}, …].
void ReadSlots(const JsonMember& root, const std::string& key, const std::string& kind, DayDescription& day) {
  // A missing list means no stations of this kind.
  if (!root.Has(key)) return;
  const std::vector<JsonMember> entries = root[key].Elements();
  if (entries.size() > static_cast<size_t>(DayDescription::kMostSlots)) root[key].Fail("holds more than 8 stations");
  for (size_t slot = 0; slot < entries.size(); ++slot) {
    const JsonMember& entry = entries[slot];
    const bool boost = kind == "Boost";
    // The slot is the position in the list, so the second dust box is DustBox1, and reordering the
    // file renumbers stations.
    StationPlacement station{kind + std::to_string(slot),
                             kind,
                             static_cast<int>(slot),
                             boost ? entry["at"].Vec2() : entry.Vec2(),
                             "",
                             entry.member()};
    if (boost) {
      station.boostKind = entry["kind"].Text();
      if (!kBoostKinds.count(station.boostKind)) entry["kind"].Fail("must be Range, Speed, Capacity1 or Capacity2");
    }
    day.stations.push_back(station);
  }
}

}  // namespace

DayDescription DayDescription::Load(const std::filesystem::path& file) {
  return FromJson(JsonFile::Read(file), file.filename().string());
}

DayDescription DayDescription::FromJson(const nlohmann::ordered_json& json, const std::string& source) {
  const JsonMember root(json, source);
  DayDescription day;
  day.source = source;
  day.day = root["day"].Int();
  if (day.day < 1) root["day"].Fail("must be 1 or more");
  day.place = root["place"].Text();
  day.size = root["size"].Vec2();
  // Either side at 0 or below is refused, since the ground needs an area.
  if (day.size.x <= 0.0 || day.size.y <= 0.0) root["size"].Fail("must be positive");
  if (root.Has("props")) {
    for (const JsonMember& prop : root["props"].Elements()) day.props.push_back(ReadProp(prop));
  }
  day.stations.push_back(ReadPoint(root["client"], "Client"));
  if (root.Has("upgrade")) day.stations.push_back(ReadPoint(root["upgrade"], "Upgrade"));
  ReadSlots(root, "dust_boxes", "DustBox", day);
  ReadSlots(root, "carries", "Carry", day);
  ReadSlots(root, "boosts", "Boost", day);
  const auto isDustBox = [](const StationPlacement& station) { return station.kind == "DustBox"; };
  // This has to wait until the slots are read, as an empty "dust_boxes" list passes ReadSlots.
  if (std::none_of(day.stations.begin(), day.stations.end(), isDustBox))
    root.Fail("needs a dust box in \"dust_boxes\"");
  // Unlike props, energy is read without asking whether it is there, and exactly 8 points are
  // accepted.
  for (const JsonMember& point : root["energy"].Elements()) day.energy.push_back(point.Vec2());
  if (day.energy.size() != static_cast<size_t>(kEnergyPoints)) root["energy"].Fail("must list the 8 put points");
  return day;
}

}  // namespace daygen
