#pragma once
// Reads the little-endian numbers that LittleEndianWriter wrote.
#include <cstddef>
#include <cstdint>
#include <span>

namespace washday {

class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  // The caller keeps offset + size within the buffer.
  int32_t Int32(size_t offset) const;
  double Float64(size_t offset) const;

 private:
  uint64_t Unsigned(size_t offset, int size) const;
  std::span<const unsigned char> bytes_;
};

}  // namespace washday
