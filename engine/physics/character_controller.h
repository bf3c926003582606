#pragma once
// A walking capsule moved by Move(): it collides with static and kinematic
// colliders and slides along them, climbs steps up to stepOffset, stands on
// slopes up to slopeLimit and keeps skinWidth away from what it touches.
// Triggers let it pass and report it; dynamic bodies are pushed aside by the
// simulation, not by Move. The capsule stays upright whatever the object's rotation.
#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

// Which sides of the capsule touched something during the last Move.
enum CollisionFlags : uint32_t { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public Collider {
 public:
  glm::vec3 center{0.0f};  // capsule centre in the object's space
  float radius = 0.5f;
  float height = 2.0f;             // from end to end
  float slopeLimit = 45.0f;        // degrees; steeper ground is not stood on
  float stepOffset = 0.3f;         // highest step climbed while walking
  float skinWidth = 0.08f;         // gap kept between the capsule and what it touches
  float minMoveDistance = 0.001f;  // shorter moves are ignored

  // Moves by a world-space displacement, colliding and sliding; returns the sides touched.
  // Without a physics system the object simply moves.
  CollisionFlags Move(const glm::vec3& motion);
  bool isGrounded() const { return (collisionFlags_ & kCollidedBelow) != 0; }
  CollisionFlags collisionFlags() const { return collisionFlags_; }

  ColliderShape shape() const override;
  bool IsWalkingCapsule() const override { return true; }
  static void Describe(Fields<CharacterController>& f);

 private:
  CollisionFlags collisionFlags_ = kCollidedNone;
};

}  // namespace engine
