// Rigid bodies of the physics scene: their compound shapes and settings.
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-4f;  // a dynamic body of no mass would turn static in Bullet

BodySettings SettingsOf(const Rigidbody& rigidbody) {
  return {std::max(kMinMass, rigidbody.mass),
          std::max(0.0f, rigidbody.drag),
          std::max(0.0f, rigidbody.angularDrag),
          rigidbody.useGravity,
          rigidbody.isKinematic,
          rigidbody.constraints};
}

// Drag as a rate: velocity decays by e^(-drag) per second, Bullet's damping is the share lost per second.
float Damping(float drag) { return 1.0f - std::exp(-drag); }

btVector3 Factors(int constraints, int xBit) {
  return btVector3(constraints & xBit ? 0.0f : 1.0f, constraints & (xBit << 1) ? 0.0f : 1.0f,
                   constraints & (xBit << 2) ? 0.0f : 1.0f);
}

void ApplyMass(btRigidBody& body, const BodySettings& settings) {
  btVector3 inertia(0, 0, 0);
  if (!settings.isKinematic) body.getCollisionShape()->calculateLocalInertia(settings.mass, inertia);
  body.setMassProps(settings.isKinematic ? 0.0f : settings.mass, inertia);
  body.updateInertiaTensor();
}

void ApplyTo(btRigidBody& body, const BodySettings& settings) {
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(settings.isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  ApplyMass(body, settings);
  body.setDamping(Damping(settings.drag), Damping(settings.angularDrag));
  body.setLinearFactor(Factors(settings.constraints, kFreezePositionX));
  body.setAngularFactor(Factors(settings.constraints, kFreezeRotationX));
  const int gravityFlags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  body.setFlags(settings.useGravity ? gravityFlags : gravityFlags | BT_DISABLE_WORLD_GRAVITY);
  if (!settings.useGravity) body.setGravity(btVector3(0, 0, 0));
  body.forceActivationState(settings.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

// The shape the body simulates with: its one collider's own shape when that sits at the
// body's origin (the common case, and cheaper), else the compound of all of them.
btCollisionShape* ActiveShape(const BodyEntry& entry) {
  if (entry.parts.size() == 1) {
    const ColliderEntry& part = *entry.parts.front();
    const bool atOrigin = &part.collider->transform() == &entry.rigidbody->transform() && part.built.offset.isZero();
    if (part.built.shape && atOrigin) return part.built.shape.get();
  }
  return entry.compound.get();
}

}  // namespace

void PhysicsScene::Add(Rigidbody& rigidbody) {
  if (bodies_.count(&rigidbody)) return;
  auto owned = std::make_unique<BodyEntry>();
  BodyEntry& entry = *owned;
  entry.rigidbody = &rigidbody;
  entry.pose = Pose::SafeOf(rigidbody.transform());
  entry.compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, entry.compound.get());
  entry.body = std::make_unique<btRigidBody>(info);
  entry.body->setWorldTransform(ToBullet(entry.pose.rotation, entry.pose.position));
  entry.body->setInterpolationWorldTransform(entry.body->getWorldTransform());
  entry.body->setLinearVelocity(ToBullet(rigidbody.velocity_));
  entry.body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
  entry.body->setUserIndex(static_cast<int>(ObjectKind::Body));
  entry.body->setUserPointer(&entry);
  bodies_[&rigidbody] = std::move(owned);
  entry.listedAt = listedBodies_.size();
  listedBodies_.push_back(&entry);

  // Colliders that registered before the body become its parts.
  for (Collider* collider : rigidbody.object().GetComponentsInChildren<Collider>()) {
    ColliderEntry* part = Find(*collider);
    if (!part || part->role != ColliderRole::Static || collider->attachedRigidbody() != &rigidbody) continue;
    DetachOwnObject(*part);
    part->role = ColliderRole::BodyPart;
    AttachToBody(*part, entry);
  }
  ApplySettings(entry);
}

void PhysicsScene::Remove(Rigidbody& rigidbody) {
  auto it = bodies_.find(&rigidbody);
  if (it == bodies_.end()) return;
  BodyEntry& entry = *it->second;
  rigidbody.velocity_ = ToGlm(entry.body->getLinearVelocity());
  rigidbody.angularVelocity_ = ToGlm(entry.body->getAngularVelocity());
  RemoveBodyFromWorld(entry);
  // Its colliders stay where they are, as static ones.
  for (ColliderEntry* part : entry.parts) {
    if (part->built.shape) entry.compound->removeChildShape(part->built.shape.get());
    part->body = nullptr;
    part->role = ColliderRole::Static;
    part->pose = Pose::SafeOf(part->collider->transform());
    AttachOwnObject(*part);
    changed_.Add(*part);
  }
  listedBodies_[entry.listedAt] = listedBodies_.back();
  listedBodies_[entry.listedAt]->listedAt = entry.listedAt;
  listedBodies_.pop_back();
  bodies_.erase(it);
}

BodyEntry* PhysicsScene::Find(const Rigidbody& rigidbody) {
  auto it = bodies_.find(&rigidbody);
  return it == bodies_.end() ? nullptr : it->second.get();
}

bool PhysicsScene::ApplySettings(BodyEntry& entry) {
  if (entry.compound->getNumChildShapes() == 0) {
    RemoveBodyFromWorld(entry);  // a body without a shape does not simulate
    return false;
  }
  const BodySettings wanted = SettingsOf(*entry.rigidbody);
  btCollisionShape* shape = ActiveShape(entry);
  if (entry.inWorld && entry.applied == wanted && entry.body->getCollisionShape() == shape) return true;
  // Bullet sorts bodies into static and dynamic when they are added, so changes go outside the world.
  RemoveBodyFromWorld(entry);
  entry.body->setCollisionShape(shape);
  ApplyTo(*entry.body, wanted);
  entry.applied = wanted;
  AddBodyToWorld(entry);
  return true;
}

void PhysicsScene::AttachToBody(ColliderEntry& entry, BodyEntry& body) {
  entry.body = &body;
  body.parts.push_back(&entry);
  body.partsChanged = true;
  PlaceInBody(entry);
  if (entry.built.shape) body.compound->addChildShape(entry.inBody, entry.built.shape.get());
  UpdateMass(body);
}

void PhysicsScene::DetachFromBody(ColliderEntry& entry) {
  BodyEntry& body = *entry.body;
  if (entry.built.shape) body.compound->removeChildShape(entry.built.shape.get());
  std::erase(body.parts, &entry);
  entry.body = nullptr;
  UpdateMass(body);
}

void PhysicsScene::UpdateMass(BodyEntry& body) {
  const bool empty = body.compound->getNumChildShapes() == 0;
  if (!body.inWorld || empty || body.body->getCollisionShape() != ActiveShape(body)) {
    ApplySettings(body);
    return;
  }
  ApplyMass(*body.body, *body.applied);
  world_->updateSingleAabb(body.body.get());
}

void PhysicsScene::AddBodyToWorld(BodyEntry& body) {
  if (body.inWorld) return;
  AddWaiting();  // the world's list keeps the order of registration, which the solver follows
  world_->addRigidBody(body.body.get());
  objectOrder_.Add(*body.body);
  body.inWorld = true;
}

void PhysicsScene::RemoveBodyFromWorld(BodyEntry& body) {
  if (!body.inWorld) return;
  world_->removeRigidBody(body.body.get());
  objectOrder_.Remove(*body.body);
  body.inWorld = false;
}

}  // namespace engine
