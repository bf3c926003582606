#pragma once
// Little-endian numbers inside a file's bytes, for the sound-file headers.
#include <cstdint>
#include <span>

namespace engine {

// The unsigned number of `size` bytes at offset; the caller checks that they exist.
inline uint64_t ReadLittleEndian(std::span<const unsigned char> bytes, size_t offset, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[offset + static_cast<size_t>(i)];
  return value;
}

}  // namespace engine
