#pragma once
// The dummy patch the bakers drop: a flat box with a rigid body, as wide as its
// type's size class, on the layer that the bakers' ground test looks through.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/world.h"

namespace washday {

class DummyBush {
 public:
  // The ground test's ray skips this layer, so dummies never hide the ground from each other.
  static constexpr int kLayer = 2;
  // Height of the box before the bakers' scale-up.
  static constexpr float kThickness = 0.12f;
  // How much the bakers scale every dummy up once it is made (Create and Load).
  static constexpr float kBakerScale = 1.5f;

  // Width and depth before the scale-up, by the type's size class (type % 4: S, M, L, XL).
  static float Width(int type);
  // A new root object "DummyBush" with its rigid body and box collider, placed before they
  // join the physics world so that they enter it where they start.
  static engine::Object& Create(engine::World& world, int type, const glm::vec3& position, const glm::quat& rotation,
                                const glm::vec3& scale);
};

}  // namespace washday
