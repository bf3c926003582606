// The Bullet world, and registration of colliders.
#include "engine/physics/physics_scene.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr int kAll = btBroadphaseProxy::AllFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;

// Collision flags, broadphase group and mask of a collider's own object. Static
// objects never pair with each other; triggers pair with nothing in the broadphase
// because the trigger pass finds their overlaps itself.
struct ObjectSetup {
  int flags;
  int group;
  int mask;
  int activation;
};

ObjectSetup SetupFor(ColliderRole role) {
  switch (role) {
    case ColliderRole::Trigger:
      return {btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE,
              btBroadphaseProxy::SensorTrigger, 0, ISLAND_SLEEPING};
    case ColliderRole::Controller:
      return {btCollisionObject::CF_KINEMATIC_OBJECT, kKinematic, kAll ^ (kStatic | kKinematic), DISABLE_DEACTIVATION};
    default:
      return {btCollisionObject::CF_STATIC_OBJECT, kStatic, kAll ^ kStatic, ISLAND_SLEEPING};
  }
}

// Walking capsules and triggers stand alone even below a body; other colliders join the body.
ColliderRole RoleOf(const Collider& collider, const BodyEntry* body) {
  if (dynamic_cast<const CharacterController*>(&collider)) return ColliderRole::Controller;
  if (collider.isTrigger()) return ColliderRole::Trigger;
  return body ? ColliderRole::BodyPart : ColliderRole::Static;
}

}  // namespace

PhysicsScene::PhysicsScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Static objects are re-boxed only when they move, not every step.
  world_->setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() {
  // The world must let go of every object before the entries that own them go.
  for (auto& [collider, entry] : colliders_) DetachOwnObject(*entry);
  for (auto& [rigidbody, entry] : bodies_) RemoveBodyFromWorld(*entry);
}

glm::vec3 PhysicsScene::gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsScene::SetGravity(const glm::vec3& gravity) { world_->setGravity(ToBullet(gravity)); }

void PhysicsScene::Add(Collider& collider) {
  if (colliders_.count(&collider)) return;
  auto owned = std::make_unique<ColliderEntry>();
  ColliderEntry& entry = *owned;
  entry.collider = &collider;
  Rebuild(entry, collider.shape(), Pose::SafeOf(collider.transform()));
  colliders_[&collider] = std::move(owned);

  Rigidbody* rigidbody = collider.attachedRigidbody();
  BodyEntry* body = rigidbody ? Find(*rigidbody) : nullptr;
  entry.role = RoleOf(collider, body);
  if (entry.role == ColliderRole::Trigger) triggers_.push_back(&entry);
  new_.push_back(&entry);
  if (entry.role == ColliderRole::BodyPart) AttachToBody(entry, *body);
  else AttachOwnObject(entry);
}

void PhysicsScene::Remove(Collider& collider) {
  auto it = colliders_.find(&collider);
  if (it == colliders_.end()) return;
  ColliderEntry& entry = *it->second;
  if (entry.body) DetachFromBody(entry);
  else DetachOwnObject(entry);
  std::erase(triggers_, &entry);
  std::erase(new_, &entry);
  colliders_.erase(it);
}

ColliderEntry* PhysicsScene::Find(const Collider& collider) {
  auto it = colliders_.find(&collider);
  return it == colliders_.end() ? nullptr : it->second.get();
}

void PhysicsScene::AttachOwnObject(ColliderEntry& entry) {
  if (!entry.built.shape) return;  // nothing to collide with, e.g. an empty mesh
  const ObjectSetup setup = SetupFor(entry.role);
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(entry.built.shape.get());
  object->setWorldTransform(entry.PlacementAt(entry.pose));
  object->setCollisionFlags(setup.flags);
  object->forceActivationState(setup.activation);
  object->setUserIndex(static_cast<int>(ObjectKind::Collider));
  object->setUserPointer(&entry);
  world_->addCollisionObject(object.get(), setup.group, setup.mask);
  entry.object = std::move(object);
}

void PhysicsScene::DetachOwnObject(ColliderEntry& entry) {
  if (!entry.object) return;
  world_->removeCollisionObject(entry.object.get());
  entry.object.reset();
}

}  // namespace engine
