#pragma once
// What the physics scene keeps for each registered collider and rigid body.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/changed_colliders.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/pose.h"
#include "engine/physics/shape_builder.h"

namespace engine {

class Collider;
class Rigidbody;
struct BodyEntry;
struct ColliderEntry;

// How a collider takes part: alone and fixed, as a trigger, as a walking capsule, or in a body.
enum class ColliderRole { Static, Trigger, Controller, BodyPart };

// Static colliders and triggers never move by the simulation: their objects sit in the
// broadphase alone, outside the world's list of objects, which Bullet walks several times a
// step only to pass them by. Pairs, queries and boxes reach them through the broadphase.
inline bool InBroadphaseOnly(ColliderRole role) {
  return role == ColliderRole::Static || role == ColliderRole::Trigger;
}

// A trigger's last contact test with a collider of its own object (not a body's nor a
// walking capsule's), whose place only changes when the scene places it anew.
struct StillContact {
  const ColliderEntry* other = nullptr;  // compared, never followed: it may be gone
  uint64_t otherPlacement = 0;
  bool touching = false;
};

struct ColliderEntry {
  // What every step reads of each still collider comes first, in as few cache lines as can be.
  Collider* collider = nullptr;  // registered from its OnEnable to its OnDisable
  ColliderRole role = ColliderRole::Static;
  uint64_t seenEdits = 0;  // the transform edit count when the pose was last read
  ColliderShape shape;     // what `built` was made from
  Pose pose;               // the object pose `built` and the placement follow
  BuiltShape built;
  std::optional<btCollisionObject> object;          // its own object, unless it is a body part
  BodyEntry* body = nullptr;                        // the body whose compound holds it
  btTransform inBody = btTransform::getIdentity();  // placement within the body
  glm::mat4 relative{1.0f};                         // its object relative to the body's object, when they differ
  bool badPoseLogged = false;                       // warned once about an object pose that is not a number
  int waitingAt = -1;                               // its place among the objects waiting to join the world
  size_t listedAt = 0;                              // its place in the scene's list of colliders
  int changedAt = -1;                               // its place among the changed colliders, if listed
  ColliderWatch watch;                              // lists it there when its transform chain is edited
  uint64_t placement = 0;                           // unique to each making or placing of its own object, across scenes
  // A trigger's contact tests with still colliders at its placement stillAt, reused
  // while neither is placed anew: most triggers and what they overlap stand still.
  std::vector<StillContact> stillContacts;
  uint64_t stillAt = 0;
  // A trigger's still objects (static colliders' and triggers') whose boxes overlapped its
  // own when the scene's count of still changes stood at candidatesAt.
  std::vector<btCollisionObject*> stillCandidates;
  uint64_t candidatesAt = UINT64_MAX;

  // Called whenever its own object is made or placed anew: a new placement number.
  void MarkPlaced();
  // The newest placement number given to any entry.
  static uint64_t LastPlacement();
  // The collision object the shape belongs to in the world, if any.
  const btCollisionObject* owner() const;
  // The shape's world placement as the physics world has it now.
  btTransform worldTransform() const;
  // Where the shape goes for its object at a pose (ignoring its rotation when upright).
  btTransform PlacementAt(const Pose& pose) const;
};

// The component's settings as last given to Bullet.
struct BodySettings {
  float mass = 0.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = 0;
  bool operator==(const BodySettings&) const = default;
};

struct BodyEntry {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> parts;
  std::optional<BodySettings> applied;  // empty until given, or when the shape changed
  Pose pose;                            // the object pose last pushed to or written from the body
  std::optional<glm::vec3> movePosition;
  std::optional<glm::quat> moveRotation;
  bool moved = false;         // a move was applied this step: the object follows the body afterwards
  bool partsChanged = false;  // a part joined, or was reshaped or edited up its chain, since the last push
  bool badPoseLogged = false;
  bool inWorld = false;
  size_t listedAt = 0;  // its place in the scene's list of bodies
};

// What a collision object in the world stands for; kept in its user index and pointer.
enum class ObjectKind { Collider = 1, Body = 2 };

// The collider entries whose shapes a collision object of the scene carries.
template <class Fn>
void ForEachEntry(const btCollisionObject& object, Fn&& fn) {
  void* owner = object.getUserPointer();
  if (object.getUserIndex() == static_cast<int>(ObjectKind::Collider)) {
    fn(*static_cast<ColliderEntry*>(owner));
  } else if (object.getUserIndex() == static_cast<int>(ObjectKind::Body)) {
    for (ColliderEntry* part : static_cast<BodyEntry*>(owner)->parts) fn(*part);
  }
}

}  // namespace engine
