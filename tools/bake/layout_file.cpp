/*
 * Packs layout records into a fixed number of slots and reads them back, leaving the pose to
 * BakerFile and placing the mesh scale behind it. Encode and Decode repeat the same offsets, so a
 * change to one must be made in the other.
 */
#include "tools/bake/layout_file.h"

#include "game/cleaning/baker_file.h"

namespace bake {

std::string LayoutFile::FileName(int row) { return "data" + std::to_string(row); }

std::vector<unsigned char> LayoutFile::Encode(std::span<const LayoutRecord> records) {
  std::vector<unsigned char> bytes(kBytes, 0);
  washday::LittleEndianWriter writer(bytes);
  for (size_t slot = 0; slot < kSlots; ++slot) {
    const LayoutRecord record = slot < records.size() ? records[slot] : LayoutRecord{};
    const size_t at = slot * kRecordSize;
    washday::BakerFile::WritePose(writer, at, record.patch);
    // The pose fills the first 60 bytes; three 8-byte doubles at 60, 68 and 76 then end at 84, the
    // record size.
    writer.Float64(at + 60, record.meshScale.x);
    writer.Float64(at + 68, record.meshScale.y);
    writer.Float64(at + 76, record.meshScale.z);
  }
  return bytes;
}

std::optional<std::vector<LayoutRecord>> LayoutFile::Decode(std::span<const unsigned char> bytes) {
  if (bytes.size() != kBytes) return std::nullopt;
  const washday::LittleEndianReader reader(bytes);
  std::vector<LayoutRecord> records(kSlots);
  for (size_t slot = 0; slot < kSlots; ++slot) {
    const size_t at = slot * kRecordSize;
    records[slot].patch = washday::BakerFile::ReadPose(reader, at);
    records[slot].meshScale = {reader.Float64(at + 60), reader.Float64(at + 68), reader.Float64(at + 76)};
  }
  return records;
}

}  // namespace bake
