#pragma once
// Easing curves that map a tween's elapsed share (0..1) to its progress (0..1).

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  OutQuad,  // the default: fast start, gentle arrival
};

// The progress at an elapsed share t in 0..1; 0 gives 0 and 1 gives 1 for every ease.
float Evaluate(Ease ease, float t);

}  // namespace engine
