#include "game/cleaning/day_layout_file.h"

namespace washday {

std::string DayLayoutFile::FileName(int row) { return "data" + std::to_string(row); }

std::vector<unsigned char> DayLayoutFile::Encode(std::span<const DayLayoutRecord> records) {
  std::vector<unsigned char> bytes(kBytes, 0);
  LittleEndianWriter writer(bytes);
  for (size_t slot = 0; slot < kSlots; ++slot) {
    WriteRecord(writer, slot * kRecordSize, slot < records.size() ? records[slot] : DayLayoutRecord{});
  }
  return bytes;
}

std::optional<std::vector<DayLayoutRecord>> DayLayoutFile::Decode(std::span<const unsigned char> bytes) {
  if (bytes.size() != kBytes) return std::nullopt;
  const LittleEndianReader reader(bytes);
  std::vector<DayLayoutRecord> records(kSlots);
  for (size_t slot = 0; slot < kSlots; ++slot) records[slot] = ReadRecord(reader, slot * kRecordSize);
  return records;
}

void DayLayoutFile::WriteRecord(LittleEndianWriter& writer, size_t at, const DayLayoutRecord& record) {
  BakerFile::WritePose(writer, at, record.patch);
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
