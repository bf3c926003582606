#pragma once
// The Bullet world and the entries of every registered collider and rigid
// body. Static colliders, triggers and walking capsules are collision objects
// of their own; the colliders of a rigid body are the children of its compound
// shape, placed relative to the body's object, whose origin is the body's. A
// body of one collider at its origin simulates with that collider's shape alone.
// Collision objects of colliders join Bullet's world in batches, when the world is
// next used, in an order that keeps its box tree balanced: a day builds thousands.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/changed_colliders.h"
#include "engine/physics/collider_entry.h"
#include "engine/physics/join_order.h"
#include "engine/physics/object_order.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btConstraintSolver;
class btDefaultCollisionConfiguration;

namespace engine {

class PhysicsScene {
 public:
  explicit PhysicsScene(JoinOrder order = JoinOrder::Spread);
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;
  ~PhysicsScene();

  // The world with every registered object in it, for queries and steps.
  btDiscreteDynamicsWorld& world();
  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // Registration (physics_scene.cpp); adding twice or removing an unknown one does nothing.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  ColliderEntry* Find(const Collider& collider);
  // Every registered collider, in no fixed order.
  const std::vector<ColliderEntry*>& entries() const { return listed_; }
  // Triggers in the order they registered.
  const std::vector<ColliderEntry*>& triggers() const { return triggers_; }
  // Counts the times a static collider's or a trigger's object joined, left or moved in the
  // broadphase: while it stands, so do their boxes (but for the broadphase settling them).
  uint64_t stillChanges() const { return stillChanges_; }
  // Refreshes the colliders registered since the last step or query: code usually sets
  // their sizes just after adding them.
  void RefreshNew();
  // Has the collider looked at again before the next step: its shape was edited.
  void MarkChanged(ColliderEntry& entry) { changed_.Add(entry); }

  // Rigid bodies (physics_scene_bodies.cpp).
  void Add(Rigidbody& rigidbody);
  void Remove(Rigidbody& rigidbody);
  BodyEntry* Find(const Rigidbody& rigidbody);
  // Gives Bullet the component's settings if they changed; true when the body simulates.
  bool ApplySettings(BodyEntry& entry);

  // Poses (physics_scene_sync.cpp).
  // Rebuilds the shape if the collider or its object's scale changed, and places it anew
  // if its object moved.
  void Refresh(ColliderEntry& entry);
  // Before a step: everything code changed since the last one.
  void PushChanges();
  // Steps the simulation once by dt.
  void Step(float dt);
  // After a step: moving bodies write their poses to their objects.
  void PullPoses();

 private:
  void AttachOwnObject(ColliderEntry& entry);
  void AddWaiting();
  void DetachOwnObject(ColliderEntry& entry);
  // Puts a collider's own object into Bullet's world, or takes it out.
  void Join(ColliderEntry& entry);
  void Leave(ColliderEntry& entry);
  void AttachToBody(ColliderEntry& entry, BodyEntry& body);
  void DetachFromBody(ColliderEntry& entry);
  void UpdateMass(BodyEntry& body);
  void AddBodyToWorld(BodyEntry& body);
  void RemoveBodyFromWorld(BodyEntry& body);
  void RefreshOwn(ColliderEntry& entry);
  void RefreshPart(ColliderEntry& entry);
  void Rebuild(ColliderEntry& entry, const ColliderShape& shape, const Pose& pose);
  void Place(ColliderEntry& entry, const Pose& pose);
  void PlaceInBody(ColliderEntry& entry);
  void PushBody(BodyEntry& body);
  void Teleport(BodyEntry& body, const btTransform& to);

  JoinOrder order_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  ObjectOrder objectOrder_;
  // Each entry lives in its map node, whose address stays put: one allocation per collider.
  std::unordered_map<const Collider*, ColliderEntry> colliders_;
  // The same entries in a list, walked every step in an order that does not depend on addresses.
  std::vector<ColliderEntry*> listed_;
  std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies_;
  // The bodies likewise: the order they are pushed in decides the order of Bullet's contacts.
  std::vector<BodyEntry*> listedBodies_;
  std::vector<ColliderEntry*> triggers_;
  std::vector<ColliderEntry*> new_;
  // What the next step refreshes besides the bodies: only these of the colliders can have
  // changed, plus those whose shapes change without telling (polled_), so still colliders
  // cost a step nothing.
  ChangedColliders changed_;
  std::vector<ColliderEntry*> polled_;
  // Objects of colliders registered since the world was last used: they join it together.
  std::vector<ColliderEntry*> waiting_;
  uint64_t stillChanges_ = 0;
};

}  // namespace engine
