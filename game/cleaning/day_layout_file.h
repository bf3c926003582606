#pragma once
// The shipped day layout "data" + row, the one place its bytes are written and read:
// SLOT_COUNT records of 84 bytes in slot order, no header, little-endian. A record
// begins like a baker record (type, root position, and here the world rotation of the
// patch's "mesh" child) and adds the mesh's local scale; empty slots are type -1 and zeros.
#include <cstddef>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/cleaning/baker_file.h"
#include "game/cleaning/little_endian_reader.h"
#include "game/cleaning/little_endian_writer.h"
#include "game/cleaning/pose_record.h"
#include "game/leveldata/slots.h"

namespace washday {

struct DayLayoutRecord {
  PoseRecord patch;  // type, root position, mesh rotation
  glm::dvec3 meshScale{0.0};
  bool operator==(const DayLayoutRecord&) const = default;
};

class DayLayoutFile {
 public:
  static constexpr size_t kSlots = SLOT_COUNT;
  static constexpr size_t kScaleOffset = BakerFile::kRecordSize;  // the mesh scale follows the baker's pose
  static constexpr size_t kRecordSize = kScaleOffset + 3 * sizeof(double);
  static constexpr size_t kBytes = kSlots * kRecordSize;

  // "data" + row, the name the layout is shipped under in the resources folder.
  static std::string FileName(int row);

  // Exactly kSlots records; slots past the end of records are written empty.
  static std::vector<unsigned char> Encode(std::span<const DayLayoutRecord> records);
  // The records of a file of exactly kBytes; nothing for any other length.
  static std::optional<std::vector<DayLayoutRecord>> Decode(std::span<const unsigned char> bytes);

  // One record at a record's start.
  static void WriteRecord(LittleEndianWriter& writer, size_t at, const DayLayoutRecord& record);
  static DayLayoutRecord ReadRecord(const LittleEndianReader& reader, size_t at);
};

// The shipped files have these sizes; a change here would make every layout unreadable.
static_assert(DayLayoutFile::kRecordSize == 84);
static_assert(DayLayoutFile::kBytes == 344064);

}  // namespace washday
