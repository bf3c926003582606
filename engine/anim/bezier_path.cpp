/*
 * Answers questions about a track by distance: the point and rotation at a distance, and the
 * distance nearest to a point. Awake and SetPoints turn the points into samples_, and the queries
 * read only those. A distance is first folded into the path's length, then looked up among the
 * samples in local space, and the result is turned into world space. Distances are therefore in
 * the object's local units.
 */
#include "engine/anim/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

void BezierPath::Describe(Fields<BezierPath>& fields) { fields.Field("points", &BezierPath::points); }

void BezierPath::Awake() { Resample(); }

void BezierPath::SetPoints(std::vector<glm::vec3> newPoints) {
  points = std::move(newPoints);
  Resample();
  // Followers are told after the sampling, so what they ask for in answer comes from the new
  // track.
  changed.Invoke();
}

void BezierPath::Resample() {
  samples_ = SampleBezierPath(points, SAMPLES_PER_SEGMENT);
  if (samples_.empty() && !points.empty()) {
    Log::Warning("path \"" + object().name() + "\": " + std::to_string(points.size()) +
                 " points do not make whole bezier segments (3 per segment and 1)");
    // A single sample keeps the path usable: its length is 0 and every distance gives the first
    // point. Five points, for example, end up here, since 5 leaves 2 when divided by 3.
    samples_.push_back({points.front(), 0.0f});
  }
}

float BezierPath::Fold(float distance, EndOfPathInstruction end) const {
  const float total = length();
  // A path without length would make fmod divide by zero below.
  if (total <= 0.0f) return 0.0f;
  switch (end) {
    case EndOfPathInstruction::Stop:
      return std::clamp(distance, 0.0f, total);
    case EndOfPathInstruction::Loop: {
      // fmod keeps the sign of the distance. On a path of length 10, 12 becomes 2, and -3 stays -3
      // until the length is added to give 7.
      const float folded = std::fmod(distance, total);
      return folded < 0.0f ? folded + total : folded;
    }
    case EndOfPathInstruction::Reverse: {
      // One trip there and back is twice the length. On a path of length 10, 13 is 3 back from the
      // end and gives 7, while -3 is mirrored to 3.
      const float folded = std::fmod(std::fabs(distance), 2.0f * total);
      return folded <= total ? folded : 2.0f * total - folded;
    }
  }
  return 0.0f;
}

glm::vec3 BezierPath::LocalPointAt(float distance, size_t* piece) const {
  if (samples_.size() < 2) {
    if (piece) *piece = 0;
    return samples_.empty() ? glm::vec3(0.0f) : samples_.front().position;
  }
  // The search leaves out the first and last samples, so the result always has a sample before it
  // and is never the end. With samples at 0, 2 and 5, distance 3 falls in the piece from 2 to 5,
  // piece 1, a third of the way along.
  const auto after = std::upper_bound(samples_.begin() + 1, samples_.end() - 1, distance,
                                      [](float d, const Sample& s) { return d < s.distance; });
  const Sample& b = *after;
  const Sample& a = *(after - 1);
  if (piece) *piece = static_cast<size_t>(after - samples_.begin()) - 1;
  const float span = b.distance - a.distance;
  const float t = span > 0.0f ? (distance - a.distance) / span : 0.0f;
  return a.position + (b.position - a.position) * t;
}

glm::vec3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  return transform().TransformPoint(LocalPointAt(Fold(distance, end)));
}

glm::quat BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  size_t piece = 0;
  LocalPointAt(Fold(distance, end), &piece);
  if (samples_.size() < 2) return transform().rotation();
  const glm::vec3 along = samples_[piece + 1].position - samples_[piece].position;
  const glm::vec3 forward = transform().TransformDirection(along);
  // A piece whose ends coincide has no direction, so the object's own rotation stands in.
  if (glm::length(forward) < 1e-6f) return transform().rotation();
  return LookRotation(forward, glm::vec3(0, 1, 0));
}

float BezierPath::GetClosestDistanceAlongPath(const glm::vec3& worldPoint) const {
  if (samples_.size() < 2) return 0.0f;
  const glm::vec3 local = transform().InverseTransformPoint(worldPoint);
  float best = 0.0f;
  float bestSquared = INFINITY;
  for (size_t i = 0; i + 1 < samples_.size(); ++i) {
    const glm::vec3 a = samples_[i].position;
    const glm::vec3 ab = samples_[i + 1].position - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Projects the point onto the piece and clamps it to the ends. For a piece from x = 0 to 4, a
    // point at x = 1 gives 4 / 16 = 0.25, and one at x = 6 gives 1.5, held at 1.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(local - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 nearest = a + ab * t;
    const float squared = glm::dot(local - nearest, local - nearest);
    // On an exact tie the earlier piece wins.
    if (squared < bestSquared) {
      bestSquared = squared;
      best = samples_[i].distance + (samples_[i + 1].distance - samples_[i].distance) * t;
    }
  }
  return best;
}

}  // namespace engine
