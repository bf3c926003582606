#pragma once
// A track through space made of cubic bezier segments, authored as anchors with
// their handles in the object's local space. It is sampled into short straight
// pieces whenever its points are set, so moving along it by distance is a
// lookup; followers hear of a change through `changed`.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/bezier_curve.h"
#include "engine/core/event.h"
#include "engine/data/component_registry.h"

namespace engine {

// What a distance beyond either end of a path means.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

template <>
struct EnumNames<EndOfPathInstruction> {
  static constexpr std::array<const char*, 3> names{"Loop", "Reverse", "Stop"};
};

class BezierPath : public Component {
 public:
  // Sample pieces per bezier segment: enough that a track of a few tens of units
  // bends smoothly and its length is right to a few thousandths.
  static constexpr int SAMPLES_PER_SEGMENT = 48;

  // Anchor, handle, handle, anchor, handle, handle, anchor …: 3 × segments + 1 points.
  std::vector<glm::vec3> points;
  // Raised after the points changed, so followers can find their place again.
  Event<> changed;

  static void Describe(Fields<BezierPath>& fields);
  void Awake() override;

  // Replaces the points, samples the path again and tells the followers.
  void SetPoints(std::vector<glm::vec3> newPoints);

  float length() const { return samples_.empty() ? 0.0f : samples_.back().distance; }
  // World position and rotation (forward along the path, up towards the world's up) at
  // a distance from the start, with distances beyond the ends read by `end`.
  glm::vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  glm::quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // The distance along the path of the point on it nearest to a world point.
  float GetClosestDistanceAlongPath(const glm::vec3& worldPoint) const;

 private:
  using Sample = BezierSample;  // positions in local space
  void Resample();
  float Fold(float distance, EndOfPathInstruction end) const;
  // The local point at a distance already within [0, length].
  glm::vec3 LocalPointAt(float distance, size_t* piece = nullptr) const;

  std::vector<Sample> samples_;
};

}  // namespace engine
