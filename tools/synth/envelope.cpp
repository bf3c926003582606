/*
 * Computes the level directly from the time, keeping no state between calls.
 */
#include "tools/synth/envelope.h"

namespace synth {

// The release starts from the level held at the gate, so a note let go during its attack fades
// from that partial level without a jump.
double Envelope::Level(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return HeldLevel(t);
  if (release <= 0.0) return 0.0;
  const double left = 1.0 - (t - gate) / release;
  return left <= 0.0 ? 0.0 : HeldLevel(gate) * left * left;
}

// Each test for a zero length comes before the division by it; with attack 0 the first branch is
// never taken for t >= 0.
double Envelope::HeldLevel(double t) const {
  if (t < attack) return t / attack;
  if (decay <= 0.0) return sustain;
  const double left = 1.0 - (t - attack) / decay;
  return left <= 0.0 ? sustain : sustain + (1.0 - sustain) * left * left;
}

}  // namespace synth
