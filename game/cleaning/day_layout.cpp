#include "game/cleaning/day_layout.h"

#include <bit>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace washday {
namespace {

// Offsets within a record.
constexpr size_t kPosition = 4;
constexpr size_t kRotation = 28;
constexpr size_t kScale = 60;

uint64_t LittleEndian(const unsigned char* bytes, size_t count) {
  uint64_t value = 0;
  for (size_t i = 0; i < count; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return value;
}

float DoubleAt(const unsigned char* bytes) { return static_cast<float>(std::bit_cast<double>(LittleEndian(bytes, 8))); }

glm::vec3 Vec3At(const unsigned char* bytes) { return {DoubleAt(bytes), DoubleAt(bytes + 8), DoubleAt(bytes + 16)}; }

// A record the game can place: a kind of zero or more and ten real numbers that stay
// finite as floats. A patch at an infinite or undefined place could never be reached.
bool IsPlaceable(const unsigned char* record) {
  if (static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(record, 4))) < 0) return false;
  for (size_t value = 0; value < 10; ++value) {
    if (!std::isfinite(DoubleAt(record + kPosition + 8 * value))) return false;
  }
  return true;
}

// Turns the records that cannot be placed into empty slots; returns how many there were.
int EmptyUnplaceableRecords(std::vector<unsigned char>& bytes) {
  int emptied = 0;
  for (size_t at = 0; at < bytes.size(); at += DayLayout::RECORD_SIZE) {
    unsigned char* record = bytes.data() + at;
    if (LittleEndian(record, 4) == static_cast<uint32_t>(DayLayout::EMPTY_TYPE) || IsPlaceable(record)) continue;
    for (size_t i = 0; i < 4; ++i) record[i] = 0xff;  // EMPTY_TYPE, little-endian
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

int DayLayout::Type(int slot) const {
  return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(RecordStart(slot), 4)));
}

DayLayout::Record DayLayout::At(int slot) const {
  const unsigned char* record = RecordStart(slot);
  Record result;
  result.type = Type(slot);
  result.position = Vec3At(record + kPosition);
  const unsigned char* q = record + kRotation;
  result.rotation = glm::quat(DoubleAt(q + 24), DoubleAt(q), DoubleAt(q + 8), DoubleAt(q + 16));  // w, x, y, z
  result.scale = Vec3At(record + kScale);
  return result;
}

}  // namespace washday
