#pragma once
// Writes little-endian numbers at given offsets of a byte buffer, whatever the
// machine's own byte order: the layout files are the same bytes everywhere.
#include <cstddef>
#include <cstdint>
#include <span>

namespace washday {

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::span<unsigned char> bytes) : bytes_(bytes) {}

  // The caller keeps offset + size within the buffer.
  void Int32(size_t offset, int32_t value);
  // An IEEE 754 double, bit for bit.
  void Float64(size_t offset, double value);

 private:
  void Unsigned(size_t offset, uint64_t value, int size);
  std::span<unsigned char> bytes_;
};

}  // namespace washday
