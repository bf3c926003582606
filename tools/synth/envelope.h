#pragma once
// Loudness over a note's life: linear attack, a rounded decay to the sustain level
// while the note is held, and a rounded release after it.

namespace synth {

struct Envelope {
  double attack = 0.005;  // seconds
  double decay = 0.1;     // seconds
  double sustain = 0.0;   // 0 … 1
  double release = 0.05;  // seconds

  // The level at t seconds after the note began, for a note held for gate seconds.
  double Level(double t, double gate) const;
  // How long the note sounds in all when held for gate seconds.
  double Duration(double gate) const { return gate + release; }

 private:
  double HeldLevel(double t) const;
};

}  // namespace synth
