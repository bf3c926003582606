#pragma once
// Reads the little-endian numbers that LittleEndianWriter wrote. The reads are inline and of
// a fixed size, so that a day's layout of 4,096 records is read with one load per number.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

#include "engine/core/bit_copy.h"

namespace washday {

class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  // The caller keeps offset + size within the buffer.
  int32_t Int32(size_t offset) const { return engine::BitCopy<int32_t>(Unsigned<uint32_t>(offset)); }
  double Float64(size_t offset) const { return engine::BitCopy<double>(Unsigned<uint64_t>(offset)); }

 private:
  template <class T>
  T Unsigned(size_t offset) const {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, bytes_.data() + offset, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(std::begin(raw), std::end(raw));
    return engine::BitCopy<T>(raw);
  }
  std::span<const unsigned char> bytes_;
};

}  // namespace washday
