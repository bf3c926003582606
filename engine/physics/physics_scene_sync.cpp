// Poses between objects and the physics scene: what code changed goes in
// before a step, what the simulation moved comes out after it.
#include <utility>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// A transform relative to an ancestor: the product of the local matrices in between.
glm::mat4 RelativeMatrix(const Transform& transform, const Transform& ancestor) {
  glm::mat4 m(1.0f);
  for (const Transform* t = &transform; t && t != &ancestor; t = t->parent()) m = t->localMatrix() * m;
  return m;
}

// Whether a pose can go to Bullet, which does not survive values that are not numbers;
// the first bad one of an entry is logged, and the entry keeps its last good place.
template <class Entry>
bool Usable(const Pose& pose, Entry& entry, const Component& component) {
  if (pose.IsFinite()) {
    entry.badPoseLogged = false;
    return true;
  }
  if (!entry.badPoseLogged) {
    Log::Warning("physics: \"" + component.name() +
                 "\" has a position, rotation or scale that is not a number; it stays where it was");
  }
  entry.badPoseLogged = true;
  return false;
}

}  // namespace

void PhysicsScene::Refresh(ColliderEntry& entry) {
  if (entry.body) RefreshPart(entry);
  else RefreshOwn(entry);
}

void PhysicsScene::RefreshOwn(ColliderEntry& entry) {
  const Transform& transform = entry.collider->transform();
  const ColliderShape shape = entry.collider->shape();
  // The pose is read again only after an edit up the chain.
  if (shape == entry.shape && !transform.ChangedSince(entry.seenEdits)) return;
  const Pose pose = Pose::Of(transform);
  if (!Usable(pose, entry, *entry.collider)) return;
  entry.seenEdits = Transform::editCount();
  if (shape != entry.shape || pose.scale != entry.pose.scale) {
    // A new shape means a new object: Bullet keeps per-pair state for the old one.
    DetachOwnObject(entry);
    Rebuild(entry, shape, pose);
    AttachOwnObject(entry);
  } else if (!pose.SamePlace(entry.pose)) {
    Place(entry, pose);
  }
}

void PhysicsScene::RefreshPart(ColliderEntry& entry) {
  // The body's pose is pushed by PushBody; a part only changes with its shape, its
  // scale, or its place relative to the body's object.
  const ColliderShape shape = entry.collider->shape();
  const Transform& transform = entry.collider->transform();
  const glm::vec3 scale = transform.lossyScale();
  if (!Usable(Pose{glm::vec3(0.0f), glm::quat(1, 0, 0, 0), scale}, entry, *entry.collider)) return;
  const Transform& bodyTransform = entry.body->rigidbody->transform();
  const bool moved = &transform != &bodyTransform && RelativeMatrix(transform, bodyTransform) != entry.relative;
  if (shape == entry.shape && scale == entry.pose.scale && !moved) return;
  BodyEntry& body = *entry.body;
  RemoveBodyFromWorld(body);  // the body may simulate with the very shape about to be replaced
  if (entry.built.shape) body.compound->removeChildShape(entry.built.shape.get());
  Rebuild(entry, shape, Pose{entry.pose.position, entry.pose.rotation, scale});
  PlaceInBody(entry);
  if (entry.built.shape) body.compound->addChildShape(entry.inBody, entry.built.shape.get());
  ApplySettings(body);  // puts it back with its new shape and mass
}

void PhysicsScene::Rebuild(ColliderEntry& entry, const ColliderShape& shape, const Pose& pose) {
  entry.shape = shape;
  entry.pose = pose;
  entry.built = BuildShape(shape, pose.scale);
  if (entry.built.shape) entry.built.shape->setUserPointer(&entry);
}

void PhysicsScene::Place(ColliderEntry& entry, const Pose& pose) {
  entry.pose = pose;
  if (!entry.object) return;
  entry.object->setWorldTransform(entry.PlacementAt(pose));
  entry.MarkPlaced();
  // A waiting object gets its box when it joins the world.
  if (entry.waitingAt >= 0) return;
  world_->updateSingleAabb(&*entry.object);
  if (InBroadphaseOnly(entry.role)) ++stillChanges_;
}

void PhysicsScene::PlaceInBody(ColliderEntry& entry) {
  const Transform& transform = entry.collider->transform();
  const Transform& bodyTransform = entry.body->rigidbody->transform();
  if (&transform == &bodyTransform) {
    entry.relative = glm::mat4(1.0f);
    entry.inBody = btTransform(btQuaternion::getIdentity(), entry.built.offset);
    return;
  }
  entry.relative = RelativeMatrix(transform, bodyTransform);
  const btTransform bodyPlace = ToBullet(bodyTransform.rotation(), bodyTransform.position());
  entry.inBody = bodyPlace.inverse() * entry.PlacementAt(Pose::Of(transform));
}

void PhysicsScene::RefreshNew() {
  const std::vector<ColliderEntry*> fresh = std::exchange(new_, {});
  for (ColliderEntry* entry : fresh) Refresh(*entry);
}

void PhysicsScene::PushChanges() {
  new_.clear();  // they are all among the changed
  for (ColliderEntry* entry : polled_) changed_.Add(*entry);
  for (ColliderEntry* entry : changed_.Take()) {
    if (entry->body) entry->body->partsChanged = true;
    else Refresh(*entry);
  }
  for (BodyEntry* body : listedBodies_) PushBody(*body);
}

void PhysicsScene::PushBody(BodyEntry& body) {
  if (std::exchange(body.partsChanged, false)) {
    for (size_t i = 0; i < body.parts.size(); ++i) Refresh(*body.parts[i]);
  }
  if (!ApplySettings(body)) return;
  btRigidBody& bullet = *body.body;
  if (body.movePosition || body.moveRotation) {
    btTransform target = bullet.getWorldTransform();
    if (body.movePosition) target.setOrigin(ToBullet(*body.movePosition));
    if (body.moveRotation) target.setRotation(ToBullet(*body.moveRotation));
    body.movePosition.reset();
    body.moveRotation.reset();
    body.moved = true;
    // A kinematic body travels there during the step, so it pushes what it meets.
    if (body.applied->isKinematic) bullet.setWorldTransform(target);
    else Teleport(body, target);
    return;
  }
  const Pose now = Pose::Of(body.rigidbody->transform());
  if (now.SamePlace(body.pose) || !Usable(now, body, *body.rigidbody)) return;
  body.pose = now;
  Teleport(body, ToBullet(now.rotation, now.position));
}

void PhysicsScene::Teleport(BodyEntry& body, const btTransform& to) {
  btRigidBody& bullet = *body.body;
  bullet.setWorldTransform(to);
  bullet.setInterpolationWorldTransform(to);
  bullet.activate(true);
  world_->updateSingleAabb(&bullet);
}

void PhysicsScene::Step(float dt) {
  // No sub-steps: the caller's fixed step is the simulation's.
  world().stepSimulation(dt, 0);
}

void PhysicsScene::PullPoses() {
  for (BodyEntry* entry : listedBodies_) {
    BodyEntry& body = *entry;
    if (!body.inWorld) continue;
    const bool awake = !body.applied->isKinematic && body.body->isActive();
    if (!awake && !body.moved) continue;
    body.moved = false;
    const btTransform& place = body.body->getWorldTransform();
    Transform& transform = body.rigidbody->transform();
    transform.SetPosition(ToGlm(place.getOrigin()));
    transform.SetRotation(ToGlm(place.getRotation()));
    body.pose = Pose::Of(transform);
  }
}

}  // namespace engine
