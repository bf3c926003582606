/*
 * Checks the value a keyframe curve gives at a time, for linear, step and smooth interpolation. A
 * table of cases is built into curves and evaluated once per row; a separate sweep then looks for
 * overshoot at a peak. Smooth curves need their tangents computed after construction and before
 * evaluation, which Build does for the table.
 */
#include "engine/anim/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CurveCase {
  const char* what;
  std::vector<Keyframe> keys;
  Interpolation interpolation;
  TangentMode tangents;
  // One flag per key: true keeps the slopes written in the key, and an empty list means none were
  // given.
  std::vector<bool> slopesGiven;
  float time;
  float expected;
};

Curve Build(const CurveCase& c) {
  Curve curve(c.keys, c.interpolation);
  // Linear and step curves do not use slopes, so the tangent mode in their rows has no effect.
  if (c.interpolation == Interpolation::Smooth) curve.ComputeTangents(c.tangents, c.slopesGiven);
  return curve;
}

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, EvaluatesTo) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(Build(c).Evaluate(c.time), c.expected, 1e-4f) << c.what << " at " << c.time;
}

const std::vector<Keyframe> kRamp{{0, 0}, {1, 10}};
// The last value drops to 5, so the step case at 1.5 can tell holding the middle key from blending
// towards the next one, which would give 7.5.
const std::vector<Keyframe> kStairs{{0, 0}, {1, 10}, {2, 5}};
const std::vector<Keyframe> kLine3{{0, 0}, {1, 10}, {2, 20}};
const std::vector<Keyframe> kPeak{{0, 0}, {1, 10}, {2, 0}};
// The last two numbers of a key are its incoming and outgoing slope, so this ramp leaves its first
// key at 20 per second and arrives flat.
const std::vector<Keyframe> kSteepStart{{0, 0, 0, 20}, {1, 10, 0, 0}};

INSTANTIATE_TEST_SUITE_P(
    Keys, CurveValues,
    ::testing::Values(
        CurveCase{"linear before the first key", kRamp, Interpolation::Linear, TangentMode::Auto, {}, -1.0f, 0.0f},
        CurveCase{"linear between keys", kRamp, Interpolation::Linear, TangentMode::Auto, {}, 0.25f, 2.5f},
        CurveCase{"linear after the last key", kRamp, Interpolation::Linear, TangentMode::Auto, {}, 3.0f, 10.0f},
        CurveCase{"step holds until the next key", kStairs, Interpolation::Step, TangentMode::Auto, {}, 0.99f, 0.0f},
        CurveCase{"step takes a key at its time", kStairs, Interpolation::Step, TangentMode::Auto, {}, 1.0f, 10.0f},
        CurveCase{"step between later keys", kStairs, Interpolation::Step, TangentMode::Auto, {}, 1.5f, 10.0f},
        CurveCase{"flat smooth is symmetric", kRamp, Interpolation::Smooth, TangentMode::Flat, {}, 0.5f, 5.0f},
        CurveCase{"flat smooth eases in", kRamp, Interpolation::Smooth, TangentMode::Flat, {}, 0.25f, 1.5625f},
        CurveCase{
            "auto smooth: flat end, sloped middle", kLine3, Interpolation::Smooth, TangentMode::Auto, {}, 0.5f, 3.75f},
        CurveCase{
            "auto smooth after the middle key", kLine3, Interpolation::Smooth, TangentMode::Auto, {}, 1.5f, 16.25f},
        CurveCase{"auto smooth keeps a peak flat", kPeak, Interpolation::Smooth, TangentMode::Auto, {}, 0.5f, 5.0f},
        CurveCase{"explicit slopes are kept",
                  kSteepStart,
                  Interpolation::Smooth,
                  TangentMode::Flat,
                  {true, true},
                  0.5f,
                  7.5f}));

TEST(Curve, AutoSmoothNeverPassesAPeak) {
  Curve curve(kPeak, Interpolation::Smooth);
  curve.ComputeTangents(TangentMode::Auto, {});
  // A non-zero slope at the middle key would push the curve above 10 on one side of it, so the
  // sweep covers both sides. The margin allows for float rounding.
  for (float t = 0.0f; t <= 2.0f; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 10.0f + 1e-4f) << t;
}

}  // namespace
}  // namespace engine
