#pragma once
// A small random generator whose sequence depends only on its seed, on every
// machine and compiler: procedural shapes ("blob:3") must look the same everywhere.
#include <cstdint>

namespace engine {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}

  // The next 32 random bits (splitmix64).
  uint32_t NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // A number in [0, 1).
  float Next01() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
  // A number in [min, max).
  float Range(float min, float max) { return min + (max - min) * Next01(); }

 private:
  uint64_t state_;
};

}  // namespace engine
