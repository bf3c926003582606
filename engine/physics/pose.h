#pragma once
// An object's world position, rotation and scale as the physics world last saw
// them; comparing with the live values tells whether code moved the object.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Transform;

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  static Pose Of(const Transform& transform);
  // The pose, or the origin when it is not finite (see IsFinite), for starting out.
  static Pose SafeOf(const Transform& transform);
  // False when code gave the object a value that is not a number or infinite.
  bool IsFinite() const;
  bool SamePlace(const Pose& other) const { return position == other.position && rotation == other.rotation; }
  bool operator==(const Pose&) const = default;
};

bool IsFinite(const glm::vec3& v);
bool IsFinite(const glm::quat& q);

}  // namespace engine
