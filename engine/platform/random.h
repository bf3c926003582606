#pragma once
// Seedable random numbers with the ranges game code expects.
#include <cstdint>
#include <random>

namespace engine {

// The same seed gives the same sequence on every machine and compiler, since the
// ranges are computed here rather than by the library's distributions.
class Random {
 public:
  // Seeded from the system's entropy source, or after SeedAll from the run's seed.
  Random();
  explicit Random(uint32_t seed) : engine_(seed) {}

  // A whole number in [min, max): max is never returned; an empty range gives min.
  int Range(int min, int max);
  // A number in [min, max], both ends included; the ends may come in either order.
  float Range(float min, float max);
  // A number in [0, 1], both ends included.
  float Value01();

  // From now on every Random made without a seed takes the next number of one sequence
  // started from seed, so a run that makes them in the same order draws the same numbers.
  static void SeedAll(uint32_t seed);

 private:
  std::mt19937 engine_;
};

}  // namespace engine
