#pragma once
// White noise from a fixed seed (xorshift32), the same on every machine.
#include <cstdint>

namespace synth {

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

  // The next sample, evenly spread over -1 … 1.
  double Next();

 private:
  uint32_t state_;
};

}  // namespace synth
