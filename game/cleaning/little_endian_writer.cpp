/*
 * Splits a number into bytes by shifting, lowest byte first, so the machine's own byte order plays
 * no part.
 */
#include "game/cleaning/little_endian_writer.h"

#include "engine/core/bit_copy.h"

namespace washday {

// -2 becomes 0xFFFFFFFE and lands as FE FF FF FF.
void LittleEndianWriter::Int32(size_t offset, int32_t value) { Unsigned(offset, static_cast<uint32_t>(value), 4); }

void LittleEndianWriter::Float64(size_t offset, double value) { Unsigned(offset, engine::BitCopy<uint64_t>(value), 8); }

void LittleEndianWriter::Unsigned(size_t offset, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes_[offset + static_cast<size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace washday
