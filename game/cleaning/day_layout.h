#pragma once
// A day's dirt layout as the game reads it: the binary resource "resources/data" + day
// row (its bytes as DayLayoutFile lays them out), with the real numbers narrowed to floats.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/cleaning/day_layout_file.h"

namespace washday {

class DayLayout {
 public:
  static constexpr int SLOT_COUNT = washday::SLOT_COUNT;
  static constexpr size_t RECORD_SIZE = DayLayoutFile::kRecordSize;
  static constexpr size_t FILE_SIZE = DayLayoutFile::kBytes;
  static constexpr int EMPTY_TYPE = PoseRecord::kEmptyType;

  // One placed patch: where its root stands, how its "mesh" child is turned and scaled.
  struct Record {
    int type = EMPTY_TYPE;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };

  // The resource name of a day row's layout: "resources/data0" for row 0.
  static std::string ResourceName(int row);
  // Reads a row's layout; nothing, with an error in the log, when it is missing or not
  // exactly FILE_SIZE bytes long.
  static std::optional<DayLayout> Load(int row);
  // The same check on bytes already read; name goes into the log line. Records that cannot
  // be placed (a negative kind, a number not finite as a float) read as empty slots.
  static std::optional<DayLayout> FromBytes(std::vector<unsigned char> bytes, const std::string& name);

  // The patch type of a slot; EMPTY_TYPE for an empty slot.
  int Type(int slot) const;
  // The whole record of a slot.
  Record At(int slot) const;

 private:
  explicit DayLayout(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
  static size_t RecordStart(int slot) { return static_cast<size_t>(slot) * RECORD_SIZE; }

  std::vector<unsigned char> bytes_;
};

}  // namespace washday
