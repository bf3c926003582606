#pragma once
// The bakers' output file: 4096 records of 60 bytes, no header, little-endian:
// int32 type, then position x, y, z and rotation x, y, z, w as doubles.
// Empty slots carry type -1 and zeros.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/cleaning/little_endian_reader.h"
#include "game/cleaning/little_endian_writer.h"
#include "game/cleaning/pose_record.h"
#include "game/leveldata/slots.h"

namespace washday {

class BakerFile {
 public:
  static constexpr size_t kSlots = SLOT_COUNT;
  static constexpr size_t kRecordSize = sizeof(int32_t) + 7 * sizeof(double);
  static constexpr size_t kBytes = kSlots * kRecordSize;

  // "data" + the baker's day index + ".bytes".
  static std::string FileName(int dayIndex);

  // Exactly kSlots records; slots past the end of records are written empty.
  static std::vector<unsigned char> Encode(std::span<const PoseRecord> records);
  // The records of a file of exactly kBytes; nothing for any other length.
  static std::optional<std::vector<PoseRecord>> Decode(std::span<const unsigned char> bytes);

  // The 60-byte pose at a record's start; the day layout begins its records the same way.
  static void WritePose(LittleEndianWriter& writer, size_t at, const PoseRecord& record);
  static PoseRecord ReadPose(const LittleEndianReader& reader, size_t at);
};

// The bakers' files on disk have these sizes.
static_assert(BakerFile::kRecordSize == 60);
static_assert(BakerFile::kBytes == 245760);

}  // namespace washday
