/*
 * Turns layout records into bytes and back. Encode and Decode give the shared slot-record helpers
 * the sizes and a function for one record; WriteRecord and ReadRecord mirror each other, so a
 * change to one needs the same change in the other.
 */
#include "game/cleaning/day_layout_file.h"

#include "game/cleaning/slot_record_file.h"

namespace washday {

std::string DayLayoutFile::FileName(int row) { return "data" + std::to_string(row); }

std::vector<unsigned char> DayLayoutFile::Encode(std::span<const DayLayoutRecord> records) {
  return EncodeSlotRecords(records, kSlots, kRecordSize, &WriteRecord);
}

std::optional<std::vector<DayLayoutRecord>> DayLayoutFile::Decode(std::span<const unsigned char> bytes) {
  return DecodeSlotRecords<DayLayoutRecord>(bytes, kSlots, kRecordSize, &ReadRecord);
}

void DayLayoutFile::WriteRecord(LittleEndianWriter& writer, size_t at, const DayLayoutRecord& record) {
  BakerFile::WritePose(writer, at, record.patch);
  // The scale starts 60 bytes into the record: for slot 2, which begins at byte 168, x, y and z go
  // to 228, 236 and 244.
  writer.Float64(at + kScaleOffset, record.meshScale.x);
  writer.Float64(at + kScaleOffset + 8, record.meshScale.y);
  writer.Float64(at + kScaleOffset + 16, record.meshScale.z);
}

DayLayoutRecord DayLayoutFile::ReadRecord(const LittleEndianReader& reader, size_t at) {
  DayLayoutRecord record;
  record.patch = BakerFile::ReadPose(reader, at);
  record.meshScale = {reader.Float64(at + kScaleOffset), reader.Float64(at + kScaleOffset + 8),
                      reader.Float64(at + kScaleOffset + 16)};
  return record;
}

}  // namespace washday
