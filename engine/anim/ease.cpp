/*
 * Computes each curve in closed form from t alone, without clamping, so callers keep t within
 * 0..1; at 0.5 OutQuad gives 0.5 × 1.5 = 0.75.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
  constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
    case Ease::OutQuad:
      return t * (2.0f - t);
  }
  return t;
}

}  // namespace engine
