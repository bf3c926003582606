#include "engine/physics/character_mover.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/ray_caster.h"
#include "engine/physics/shape_builder.h"

namespace engine {
namespace {

constexpr int kIterations = 4;  // sweeps per pass before giving up the rest of the motion
constexpr float kMinMove = 1e-5f;
constexpr float kPenetrationSlop = 1e-3f;  // overlaps shallower than this are left alone
constexpr float kProbeInset = 0.02f;       // how far past an edge the ground probe looks
constexpr float kProbeHeight = 0.05f;
constexpr float kUnobstructed = 0.99f;  // a walk that kept this share of its motion needs no step
constexpr float kStepTolerance = 0.01f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const CharacterMover& mover)
      : ClosestConvexResultCallback(from, to), mover(mover) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mover.Blocks(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  const CharacterMover& mover;
};

// The deepest overlap of the capsule, and the direction that pushes it out.
struct DeepestOverlap : btCollisionWorld::ContactResultCallback {
  DeepestOverlap(const btCollisionObject& self, const CharacterMover& mover) : self(self), mover(mover) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mover.Blocks(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -point.getDistance();
    if (depth <= kPenetrationSlop || depth <= deepest) return 0.0f;
    deepest = depth;
    // The normal points from the second object toward the first.
    push = a->getCollisionObject() == &self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    return 0.0f;
  }
  const btCollisionObject& self;
  const CharacterMover& mover;
  float deepest = 0.0f;
  btVector3 push{0, 0, 0};
};

}  // namespace

CharacterMover::CharacterMover(PhysicsScene& scene, ColliderEntry& self, const CharacterController& controller)
    : scene_(scene),
      self_(self),
      controller_(controller),
      shape_(static_cast<const btConvexShape&>(*self.built.shape)) {
  const ScaledCapsule capsule = ScaleCapsule(self.shape, self.pose.scale);
  radius_ = capsule.radius;
  halfHeight_ = capsule.halfHeight;
  skin_ = std::max(1e-3f, controller.skinWidth);
  stepOffset_ = std::max(0.0f, controller.stepOffset);
  minWalkableNormalY_ = std::cos(glm::radians(std::clamp(controller.slopeLimit, 0.0f, 90.0f))) - 1e-4f;
}

CharacterMover::Result CharacterMover::Move(const glm::vec3& start, const glm::vec3& motion) const {
  const glm::vec3 centre = Depenetrate(start);
  const glm::vec3 horizontal(motion.x, 0.0f, motion.z);
  const Result plain = *Walk(centre, horizontal, motion.y, 0.0f);
  // Only a walk that something stopped tries the step: lifting first would snag on overhangs.
  const float lift = stepOffset_ - skin_;
  const auto progress = [&](const Result& r) {
    return glm::length(glm::vec2(r.centre.x - centre.x, r.centre.z - centre.z));
  };
  const float wanted = glm::length(horizontal);
  if (lift <= 0.0f || motion.y > 0.0f || progress(plain) >= wanted * kUnobstructed) return plain;
  const std::optional<Result> stepped = Walk(centre, horizontal, motion.y, lift);
  return stepped && progress(*stepped) > progress(plain) + kMinMove ? *stepped : plain;
}

std::optional<CharacterMover::Result> CharacterMover::Walk(const glm::vec3& start, const glm::vec3& horizontal,
                                                           float vertical, float lift) const {
  Result walk{start, kCollidedNone};
  const float rise = lift + std::max(vertical, 0.0f);
  if (rise > 0.0f) walk.centre = Rise(walk.centre, rise, walk.flags);
  const float raised = walk.centre.y - start.y;
  walk.centre = Slide(walk.centre, horizontal, walk.flags);
  std::optional<Hit> ground;
  const float drop = (lift > 0.0f ? raised : 0.0f) + std::max(-vertical, 0.0f);
  walk.centre = Descend(walk.centre, drop, walk.flags, ground);
  if (lift > 0.0f) {
    // A step counts only when it ends on ground no higher than the step offset above the
    // ground it started from (the capsule stands a skin width above that).
    const float groundBefore = start.y - halfHeight_ - skin_;
    if (!ground || ground->point.y > groundBefore + stepOffset_ + kStepTolerance) return std::nullopt;
  }
  return walk;
}

glm::vec3 CharacterMover::Rise(glm::vec3 centre, float distance, uint32_t& flags) const {
  const std::optional<Hit> hit = Sweep(centre, kUp, distance);
  if (!hit) return centre + kUp * distance;
  centre += ToContact(*hit, kUp, distance, hit->normal);
  flags |= Touched(*hit, centre);
  return centre;
}

glm::vec3 CharacterMover::Slide(glm::vec3 centre, const glm::vec3& motion, uint32_t& flags) const {
  glm::vec3 remaining = motion;
  for (int i = 0; i < kIterations && glm::length(remaining) > kMinMove; ++i) {
    const float length = glm::length(remaining);
    const glm::vec3 direction = remaining / length;
    const std::optional<Hit> hit = Sweep(centre, direction, length);
    if (!hit) return centre + remaining;
    // Across the ground only walls stop the capsule: slopes and steps are the vertical passes' work.
    glm::vec3 wall(hit->normal.x, 0.0f, hit->normal.z);
    wall = glm::length(wall) > 1e-3f ? glm::normalize(wall) : hit->normal;
    centre += ToContact(*hit, direction, length, wall);
    flags |= Touched(*hit, centre);
    remaining = direction * std::max(0.0f, length - hit->distance);
    remaining -= wall * glm::dot(remaining, wall);
    remaining.y = 0.0f;
    if (glm::dot(remaining, motion) <= 0.0f) break;  // never slide back against the walk
  }
  return centre;
}

glm::vec3 CharacterMover::Descend(glm::vec3 centre, float distance, uint32_t& flags, std::optional<Hit>& ground) const {
  glm::vec3 remaining = -kUp * distance;
  for (int i = 0; i < kIterations && glm::length(remaining) > kMinMove; ++i) {
    const float length = glm::length(remaining);
    const glm::vec3 direction = remaining / length;
    const std::optional<Hit> hit = Sweep(centre, direction, length);
    if (!hit) return centre + remaining;
    centre += ToContact(*hit, direction, length, hit->normal);
    flags |= Touched(*hit, centre);
    if (Walkable(*hit)) {
      ground = hit;
      return centre;
    }
    // Too steep to stand on: slide down along it.
    remaining = direction * std::max(0.0f, length - hit->distance);
    remaining -= hit->normal * glm::dot(remaining, hit->normal);
    if (remaining.y >= 0.0f) break;
  }
  return centre;
}

glm::vec3 CharacterMover::Depenetrate(glm::vec3 centre) const {
  for (int i = 0; i < kIterations; ++i) {
    PlaceSelf(centre);
    DeepestOverlap overlap(*self_.object, *this);
    scene_.world().contactTest(&*self_.object, overlap);
    if (overlap.deepest <= 0.0f) break;
    centre += ToGlm(overlap.push.normalized()) * (overlap.deepest + kPenetrationSlop);
  }
  return centre;
}

std::optional<CharacterMover::Hit> CharacterMover::Sweep(const glm::vec3& from, const glm::vec3& direction,
                                                         float length) const {
  // Looking a skin width further finds surfaces the move would end too close to.
  const float reach = length + skin_;
  const btVector3 a = ToBullet(from);
  const btVector3 b = ToBullet(from + direction * reach);
  SweepCallback callback(a, b, *this);
  const btTransform start(btQuaternion::getIdentity(), a);
  const btTransform end(btQuaternion::getIdentity(), b);
  scene_.world().convexSweepTest(&shape_, start, end, callback);
  if (!callback.hasHit()) return std::nullopt;
  glm::vec3 normal = ToGlm(callback.m_hitNormalWorld);
  normal = glm::length(normal) > 1e-6f ? glm::normalize(normal) : -direction;
  if (glm::dot(normal, direction) > 0.0f) normal = -normal;
  return Hit{callback.m_closestHitFraction * reach, normal, ToGlm(callback.m_hitPointWorld)};
}

glm::vec3 CharacterMover::ToContact(const Hit& hit, const glm::vec3& direction, float length,
                                    const glm::vec3& normal) const {
  // Go as far as asked or up to the surface, then keep the skin width from it along its normal.
  const float travel = std::min(hit.distance, length);
  const float gap = (hit.distance - travel) * std::max(0.0f, -glm::dot(direction, normal));
  return direction * travel + normal * std::max(0.0f, skin_ - gap);
}

bool CharacterMover::Walkable(const Hit& hit) const {
  if (hit.normal.y >= minWalkableNormalY_) return true;
  // On an edge the contact normal leans; the surface just past the edge decides.
  glm::vec3 inward(-hit.normal.x, 0.0f, -hit.normal.z);
  if (glm::length(inward) < 1e-4f) return false;
  const Ray probe{hit.point + glm::normalize(inward) * kProbeInset + kUp * kProbeHeight, -kUp};
  const RayCaster caster(scene_, [this](const ColliderEntry& entry) { return Blocks(entry); });
  const RayContact below = caster.Nearest(probe, 2.0f * kProbeHeight);
  return below.entry && below.normal.y >= minWalkableNormalY_;
}

uint32_t CharacterMover::Touched(const Hit& hit, const glm::vec3& centre) const {
  const float ends = halfHeight_ - radius_;  // from the centre to the centres of the round ends
  if (hit.point.y < centre.y - ends - kMinMove) return kCollidedBelow;
  if (hit.point.y > centre.y + ends + kMinMove) return kCollidedAbove;
  return kCollidedSides;
}

void CharacterMover::PlaceSelf(const glm::vec3& centre) const {
  self_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
  scene_.world().updateSingleAabb(&*self_.object);
}

bool CharacterMover::Blocks(const ColliderEntry& entry) const {
  if (&entry == &self_ || entry.role == ColliderRole::Trigger) return false;
  if (entry.body && !(entry.body->applied && entry.body->applied->isKinematic)) return false;
  return !entry.collider->transform().IsChildOf(controller_.transform());
}

bool CharacterMover::Blocks(const btCollisionObject& object) const {
  bool blocks = false;
  ForEachEntry(object, [&](const ColliderEntry& entry) { blocks = blocks || Blocks(entry); });
  return blocks;
}

}  // namespace engine
