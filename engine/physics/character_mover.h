#pragma once
// One Move of a walking capsule: out of any overlap, across with
// collide-and-slide, and down onto the ground. When something stopped it, the
// walk is tried again lifted by the step offset first, and kept if it got
// farther and ended on ground within the step offset of where it started.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

class btConvexShape;
class btCollisionObject;

namespace engine {

class CharacterController;
class PhysicsScene;
struct ColliderEntry;

class CharacterMover {
 public:
  CharacterMover(PhysicsScene& scene, ColliderEntry& self, const CharacterController& controller);

  struct Result {
    glm::vec3 centre{0.0f};
    uint32_t flags = 0;  // CollisionFlags
  };
  // Moves the capsule's centre from start by a world-space displacement.
  Result Move(const glm::vec3& start, const glm::vec3& motion) const;

  // Whether the capsule collides with a collider: not with triggers, dynamic bodies,
  // itself or the colliders of its own object and the objects below it.
  bool Blocks(const ColliderEntry& entry) const;
  bool Blocks(const btCollisionObject& object) const;

 private:
  struct Hit {
    float distance = 0.0f;   // how far along the sweep the capsule touches
    glm::vec3 normal{0.0f};  // from the surface toward the capsule
    glm::vec3 point{0.0f};
  };

  std::optional<Result> Walk(const glm::vec3& start, const glm::vec3& horizontal, float vertical, float lift) const;
  glm::vec3 Rise(glm::vec3 centre, float distance, uint32_t& flags) const;
  glm::vec3 Slide(glm::vec3 centre, const glm::vec3& motion, uint32_t& flags) const;
  glm::vec3 Descend(glm::vec3 centre, float distance, uint32_t& flags, std::optional<Hit>& ground) const;
  glm::vec3 Depenetrate(glm::vec3 centre) const;
  std::optional<Hit> Sweep(const glm::vec3& from, const glm::vec3& direction, float length) const;
  glm::vec3 ToContact(const Hit& hit, const glm::vec3& direction, float length, const glm::vec3& normal) const;
  bool Walkable(const Hit& hit) const;
  uint32_t Touched(const Hit& hit, const glm::vec3& centre) const;
  void PlaceSelf(const glm::vec3& centre) const;

  PhysicsScene& scene_;
  ColliderEntry& self_;
  const CharacterController& controller_;
  const btConvexShape& shape_;
  float radius_;
  float halfHeight_;
  float skin_;
  float stepOffset_;
  float minWalkableNormalY_;
};

}  // namespace engine
