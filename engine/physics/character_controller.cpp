/*
 * Moves a walking capsule through its physics entry first and its transform second. Move brings
 * the entry up to date, lets CharacterMover find where the capsule's centre ends up, and shifts
 * the transform by the difference. The resulting flags stay in collisionFlags_, which isGrounded
 * reads until a later move replaces them.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_system.h"

namespace engine {

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
  if (!IsFinite(motion)) {
    Log::Warning("CharacterController.Move of \"" + name() + "\" ignored: the motion is not a number");
    return collisionFlags_;
  }
  // At the default 0.001, a motion of length 0.0005 is dropped and the previous flags stay, so
  // isGrounded keeps its answer.
  if (glm::length(motion) < minMoveDistance) return collisionFlags_;
  PhysicsScene* scene = PhysicsSystem::HasCurrent() ? &PhysicsSystem::Current().scene() : nullptr;
  ColliderEntry* entry = scene ? scene->Find(*this) : nullptr;
  if (entry) {
    scene->RefreshNew();
    scene->Refresh(*entry);  // code may have moved or resized it since the last step
  }
  // Nothing to collide with: the full motion applies and the flags are cleared, so isGrounded
  // turns false.
  if (!entry || !entry->object) {
    transform().Translate(motion);
    collisionFlags_ = kCollidedNone;
    return collisionFlags_;
  }
  // This is the capsule's centre, not the object's position, so only the difference is applied
  // below: a centre going from y 1 to 1.2 raises the object by 0.2.
  const glm::vec3 start = ToGlm(entry->object->getWorldTransform().getOrigin());
  const CharacterMover::Result result = CharacterMover(*scene, *entry, *this).Move(start, motion);
  transform().Translate(result.centre - start);
  // CharacterMover puts the collision object at trial centres while resolving overlaps, so it is
  // refreshed from the moved transform.
  scene->Refresh(*entry);
  collisionFlags_ = static_cast<CollisionFlags>(result.flags);
  return collisionFlags_;
}

ColliderShape CharacterController::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = 1;
  s.upright = true;
  return s;
}

void CharacterController::Describe(Fields<CharacterController>& f) {
  f.Field("center", &CharacterController::center)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Field("minMoveDistance", &CharacterController::minMoveDistance);
}

}  // namespace engine
