/*
 * Rebuilds numbers byte by byte with shifts, so the result does not depend on the machine's own
 * byte order.
 */
#include "game/cleaning/little_endian_reader.h"

#include "engine/core/bit_copy.h"

namespace washday {

int32_t LittleEndianReader::Int32(size_t offset) const {
  return static_cast<int32_t>(static_cast<uint32_t>(Unsigned(offset, 4)));
}

double LittleEndianReader::Float64(size_t offset) const { return engine::BitCopy<double>(Unsigned(offset, 8)); }

uint64_t LittleEndianReader::Unsigned(size_t offset, int size) const {
  uint64_t value = 0;
  // Goes from the last byte down: 2C 01 00 00 becomes 0x012C, which is 300.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes_[offset + static_cast<size_t>(i)];
  return value;
}

}  // namespace washday
