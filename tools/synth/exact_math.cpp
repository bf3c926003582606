#include "tools/synth/exact_math.h"

#include <cmath>

namespace synth {
namespace {

constexpr double kTwoPi = 6.283185307179586476925;
constexpr double kLn2 = 0.693147180559945309417;

}  // namespace

double Sine(double turns) {
  // Fold into a quarter turn either side of zero, where the series converges fast.
  double x = turns - std::floor(turns + 0.5);
  if (x > 0.25) x = 0.5 - x;
  if (x < -0.25) x = -0.5 - x;
  const double r = kTwoPi * x;
  const double r2 = r * r;
  return r * (1.0 - r2 / 6.0 * (1.0 - r2 / 20.0 * (1.0 - r2 / 42.0 * (1.0 - r2 / 72.0 * (1.0 - r2 / 110.0)))));
}

double Exp2(double x) {
  const double whole = std::floor(x);
  const double y = (x - whole) * kLn2;  // e^y with 0 <= y < ln 2
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 12; ++n) {
    term *= y / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(whole));
}

double NoteFrequency(double midi) { return 440.0 * Exp2((midi - 69.0) / 12.0); }

}  // namespace synth
