/*
 * Translates poses to and from the bakers' fixed-size binary file. Encode and Decode leave the
 * walk over the slots to the shared slot record functions and pass them the pose writer or reader
 * for a single record.
 */
#include "game/cleaning/baker_file.h"

#include "game/cleaning/slot_record_file.h"

namespace washday {

std::string BakerFile::FileName(int dayIndex) { return "data" + std::to_string(dayIndex) + ".bytes"; }

std::vector<unsigned char> BakerFile::Encode(std::span<const PoseRecord> records) {
  return EncodeSlotRecords(records, kSlots, kRecordSize, &WritePose);
}

std::optional<std::vector<PoseRecord>> BakerFile::Decode(std::span<const unsigned char> bytes) {
  return DecodeSlotRecords<PoseRecord>(bytes, kSlots, kRecordSize, &ReadPose);
}

// Offsets count from the record's start: the type fills bytes 0 to 3 and the seven doubles follow
// without padding, the last ending at 60. ReadPose must use the same ones.
void BakerFile::WritePose(LittleEndianWriter& writer, size_t at, const PoseRecord& record) {
  writer.Int32(at, record.type);
  writer.Float64(at + 4, record.position.x);
  writer.Float64(at + 12, record.position.y);
  writer.Float64(at + 20, record.position.z);
  writer.Float64(at + 28, record.rotation.x);
  writer.Float64(at + 36, record.rotation.y);
  writer.Float64(at + 44, record.rotation.z);
  writer.Float64(at + 52, record.rotation.w);
}

PoseRecord BakerFile::ReadPose(const LittleEndianReader& reader, size_t at) {
  PoseRecord record;
  record.type = reader.Int32(at);
  record.position = {reader.Float64(at + 4), reader.Float64(at + 12), reader.Float64(at + 20)};
  // The quaternion's constructor takes w first, though the file stores it last, hence offset 52
  // before 28.
  record.rotation =
      glm::dquat(reader.Float64(at + 52), reader.Float64(at + 28), reader.Float64(at + 36), reader.Float64(at + 44));
  return record;
}

}  // namespace washday
