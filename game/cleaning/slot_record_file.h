#pragma once
// The shape the bakers' file and the day layout share: one fixed-size record a slot, in
// slot order, no header, little-endian.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "game/cleaning/little_endian_reader.h"
#include "game/cleaning/little_endian_writer.h"

namespace washday {

// Exactly `slots` records of `size` bytes each; slots past the end of records are written
// as a default Record (the formats' empty slot). write(writer, offset, record) lays one out.
template <class Record, class Write>
std::vector<unsigned char> EncodeSlotRecords(std::span<const Record> records, size_t slots, size_t size, Write write) {
  std::vector<unsigned char> bytes(slots * size, 0);
  LittleEndianWriter writer(bytes);
  for (size_t slot = 0; slot < slots; ++slot)
    write(writer, slot * size, slot < records.size() ? records[slot] : Record{});
  return bytes;
}

// The records of a file of exactly slots × size bytes; nothing for any other length.
template <class Record, class Read>
std::optional<std::vector<Record>> DecodeSlotRecords(std::span<const unsigned char> bytes, size_t slots, size_t size,
                                                     Read read) {
  if (bytes.size() != slots * size) return std::nullopt;
  const LittleEndianReader reader(bytes);
  std::vector<Record> records(slots);
  for (size_t slot = 0; slot < slots; ++slot) records[slot] = read(reader, slot * size);
  return records;
}

}  // namespace washday
