/*
 * Numbers placements and works out where a collider's shape stands, alone or inside a body.
 */
#include "engine/physics/collider_entry.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

// Raised before use, so the first number is 1 and 0 stays free to mean none.
uint64_t g_placements = 0;

}  // namespace

void ColliderEntry::MarkPlaced() {
  placement = ++g_placements;
  collider->placement_ = placement;
}

uint64_t ColliderEntry::LastPlacement() { return g_placements; }

const btCollisionObject* ColliderEntry::owner() const {
  if (body) return body->inWorld ? body->body.get() : nullptr;
  return object ? &*object : nullptr;
}

btTransform ColliderEntry::worldTransform() const {
  if (body) return body->body->getWorldTransform() * inBody;
  return object ? object->getWorldTransform() : btTransform::getIdentity();
}

btTransform ColliderEntry::PlacementAt(const Pose& at) const {
  // The offset turns with the object but the shape's axes do not: offset (1, 0, 0) on an object at
  // (5, 0, 0) turned 90 degrees about y gives centre (5, 0, -1), unrotated.
  if (shape.upright) {
    const glm::vec3 centre = at.position + at.rotation * ToGlm(built.offset);
    return btTransform(btQuaternion::getIdentity(), ToBullet(centre));
  }
  return ToBullet(at.rotation, at.position) * btTransform(btQuaternion::getIdentity(), built.offset);
}

}  // namespace engine
