/*
 * Ties a collider to the current physics system: enabling registers it, disabling unregisters it,
 * and shape edits in between mark its scene entry for another look. With no current system nothing
 * is registered, and bounds falls back to a point.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  const bool registered = PhysicsSystem::HasCurrent() && PhysicsSystem::Current().scene().Find(*this);
  // The scene picks the entry's role from the flag when the collider is added, so it leaves under
  // the old flag and returns under the new one.
  if (registered) PhysicsSystem::Current().Unregister(*this);
  isTrigger_ = trigger;
  if (registered) PhysicsSystem::Current().Register(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* rigidbody = object().GetComponentInParent<Rigidbody>();
  return rigidbody && rigidbody->isActiveAndEnabled() ? rigidbody : nullptr;
}

Bounds Collider::bounds() const {
  PhysicsScene* scene = PhysicsSystem::HasCurrent() ? &PhysicsSystem::Current().scene() : nullptr;
  ColliderEntry* entry = scene ? scene->Find(*this) : nullptr;
  // Takes in moves and edits made since the last step. This can replace the shape, so the check
  // for one comes after.
  if (entry) scene->Refresh(*entry);
  if (!entry || !entry->built.shape || !entry->owner()) return {transform().position(), transform().position()};
  btVector3 min, max;
  entry->built.shape->getAabb(entry->worldTransform(), min, max);
  return {ToGlm(min), ToGlm(max)};
}

void Collider::ShapeEdited() {
  if (!PhysicsSystem::HasCurrent()) return;
  PhysicsScene& scene = PhysicsSystem::Current().scene();
  if (ColliderEntry* entry = scene.Find(*this)) scene.MarkChanged(*entry);
}

void Collider::OnEnable() {
  if (PhysicsSystem::HasCurrent()) PhysicsSystem::Current().Register(*this);
}

void Collider::OnDisable() {
  if (PhysicsSystem::HasCurrent()) PhysicsSystem::Current().Unregister(*this);
}

}  // namespace engine
