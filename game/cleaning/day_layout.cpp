/*
 * Loads a day row's layout and checks it once, before any slot can be read. FromBytes refuses a
 * wrong length outright, blanks single bad records in the buffer, then moves the buffer into the
 * DayLayout. Type and At decode from those bytes on each call, so they rely on that check having
 * run.
 */
#include "game/cleaning/day_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace washday {
namespace {

// A record the game can place: a kind of zero or more and ten real numbers that stay
// finite as floats. A patch at an infinite or undefined place could never be reached.
bool IsPlaceable(const DayLayoutRecord& record) {
  const PoseRecord& pose = record.patch;
  if (pose.type < 0) return false;
  const double values[] = {pose.position.x,    pose.position.y,   pose.position.z, pose.rotation.x,
                           pose.rotation.y,    pose.rotation.z,   pose.rotation.w, record.meshScale.x,
                           record.meshScale.y, record.meshScale.z};
  // Tested after narrowing because At hands out floats: 1e300 is finite as a double but becomes
  // infinite as a float.
  return std::all_of(std::begin(values), std::end(values),
                     [](double value) { return std::isfinite(static_cast<float>(value)); });
}

// Turns the records that cannot be placed into empty slots; returns how many there were.
int EmptyUnplaceableRecords(std::vector<unsigned char>& bytes) {
  const LittleEndianReader reader(bytes);
  LittleEndianWriter writer(bytes);
  int emptied = 0;
  for (size_t at = 0; at < bytes.size(); at += DayLayout::RECORD_SIZE) {
    const DayLayoutRecord record = DayLayoutFile::ReadRecord(reader, at);
    // Empty slots are skipped first; their type -1 would fail IsPlaceable and they would be
    // counted as errors.
    if (record.patch.empty() || IsPlaceable(record)) continue;
    // Only the type is overwritten. The bad numbers stay in the record, so a caller of At has to
    // check the type before using the pose.
    writer.Int32(at, DayLayout::EMPTY_TYPE);
    ++emptied;
  }
  return emptied;
}

}  // namespace

std::string DayLayout::ResourceName(int row) { return "resources/data" + std::to_string(row); }

std::optional<DayLayout> DayLayout::Load(int row) {
  const std::string name = ResourceName(row);
  auto bytes = engine::Resources::Instance().LoadBinary(name);
  if (!bytes) {
    engine::Log::Error("dirt layout \"" + name + "\" is missing: the day has no dirt patches");
    return std::nullopt;
  }
  return FromBytes(std::move(*bytes), name);
}

std::optional<DayLayout> DayLayout::FromBytes(std::vector<unsigned char> bytes, const std::string& name) {
  // The exact length keeps every record inside the buffer: slot 4095 starts at byte 343980 and its
  // 84 bytes end at 344064.
  if (bytes.size() != FILE_SIZE) {
    engine::Log::Error("dirt layout \"" + name + "\" holds " + std::to_string(bytes.size()) + " bytes instead of " +
                       std::to_string(FILE_SIZE) + ": the day has no dirt patches");
    return std::nullopt;
  }
  if (const int emptied = EmptyUnplaceableRecords(bytes); emptied > 0) {
    engine::Log::Error("dirt layout \"" + name + "\": " + std::to_string(emptied) +
                       " records with a negative kind or a number that is not finite are left out");
  }
  return DayLayout(std::move(bytes));
}

// The type is the first field of a record, so it is read without decoding the pose. The slot must
// lie in 0 … 4095.
int DayLayout::Type(int slot) const { return LittleEndianReader(bytes_).Int32(RecordStart(slot)); }

DayLayout::Record DayLayout::At(int slot) const {
  const DayLayoutRecord record = DayLayoutFile::ReadRecord(LittleEndianReader(bytes_), RecordStart(slot));
  Record result;
  result.type = record.patch.type;
  result.position = glm::vec3(record.patch.position);
  result.rotation = glm::quat(record.patch.rotation);
  result.scale = glm::vec3(record.meshScale);
  return result;
}

}  // namespace washday
