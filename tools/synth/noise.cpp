/*
 * Steps a 32-bit xorshift state and scales it to a sample.
 */
#include "tools/synth/noise.h"

namespace synth {

// Zero would stay zero for ever, which is why the constructor replaces a zero seed. The largest
// state, 4294967295, maps to exactly 1.
double Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

}  // namespace synth
