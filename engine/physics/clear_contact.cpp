#include "engine/physics/clear_contact.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far from the margins' sum the cores' distance must lie for the answer to count as clear.
constexpr btScalar kHair = 1e-3f;
// Rounds of projecting between a segment and a box, each bringing the pair of points nearer.
constexpr int kProjections = 4;

// A sphere's or a capsule's core in world space, with its margin.
struct Segment {
  btVector3 from;
  btVector3 to;
  btScalar margin;
};

std::optional<Segment> SegmentOf(const btCollisionObject& object) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& place = object.getWorldTransform();
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return Segment{place.getOrigin(), place.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
  }
  if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  btVector3 end(0, 0, 0);
  end[capsule.getUpAxis()] = capsule.getHalfHeight();
  return Segment{place * end, place * -end, capsule.getRadius()};
}

btVector3 NearestOnSegment(const btVector3& from, const btVector3& to, const btVector3& point) {
  const btVector3 along = to - from;
  const btScalar length2 = along.length2();
  if (length2 <= btScalar(0)) return from;
  return from + along * std::clamp((point - from).dot(along) / length2, btScalar(0), btScalar(1));
}

// The point of a box's core (given by its half extents) nearest to a point, in the box's frame.
btVector3 IntoCore(const btVector3& core, const btVector3& p) {
  return btVector3(std::clamp(p.x(), -core.x(), core.x()), std::clamp(p.y(), -core.y(), core.y()),
                   std::clamp(p.z(), -core.z(), core.z()));
}

std::optional<bool> Decide(btScalar lowest, btScalar highest, btScalar reach) {
  if (highest < reach - kHair) return true;
  if (lowest > reach + kHair) return false;
  return std::nullopt;
}

// Between a point and a segment the distance is exact; two segments are left to the general test.
std::optional<bool> SegmentsTouch(const Segment& a, const Segment& b) {
  const bool aIsPoint = a.from == a.to;
  if (!aIsPoint && b.from != b.to) return std::nullopt;
  const Segment& point = aIsPoint ? a : b;
  const Segment& other = aIsPoint ? b : a;
  const btScalar distance = (NearestOnSegment(other.from, other.to, point.from) - point.from).length();
  return Decide(distance, distance, a.margin + b.margin);
}

// The distance lies between the widest gap along one of the box's axes and the distance of a
// pair of points found by projecting back and forth; for a point both are the exact distance.
std::optional<bool> SegmentTouchesBox(const Segment& segment, const btCollisionObject& object) {
  const auto& box = static_cast<const btBoxShape&>(*object.getCollisionShape());
  const btTransform& place = object.getWorldTransform();
  const btVector3 from = place.invXform(segment.from);
  const btVector3 to = place.invXform(segment.to);
  const btVector3 core = box.getHalfExtentsWithoutMargin();
  btVector3 onSegment = NearestOnSegment(from, to, btVector3(0, 0, 0));
  for (int i = 0; i < kProjections; ++i) onSegment = NearestOnSegment(from, to, IntoCore(core, onSegment));
  const btScalar highest = (onSegment - IntoCore(core, onSegment)).length();
  btScalar lowest = from == to ? highest : btScalar(0);
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar low = std::min(from[axis], to[axis]);
    const btScalar high = std::max(from[axis], to[axis]);
    lowest = std::max({lowest, low - core[axis], -core[axis] - high});
  }
  return Decide(lowest, highest, segment.margin + box.getMargin());
}

// A hull's core is the hull of its scaled points: the widest gap along one of the box's axes
// bounds the distance from below, the nearest of the points to the box's core from above.
std::optional<bool> HullTouchesBox(const btCollisionObject& hullObject, const btCollisionObject& boxObject) {
  const auto& hull = static_cast<const btConvexHullShape&>(*hullObject.getCollisionShape());
  const auto& box = static_cast<const btBoxShape&>(*boxObject.getCollisionShape());
  if (hull.getNumPoints() == 0) return std::nullopt;
  const btTransform toBox = boxObject.getWorldTransform().inverseTimes(hullObject.getWorldTransform());
  const btVector3 core = box.getHalfExtentsWithoutMargin();
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 high = -low;
  btScalar highest = BT_LARGE_FLOAT;
  for (int i = 0; i < hull.getNumPoints(); ++i) {
    const btVector3 p = toBox * (hull.getUnscaledPoints()[i] * hull.getLocalScaling());
    low.setMin(p);
    high.setMax(p);
    highest = std::min(highest, (p - IntoCore(core, p)).length());
  }
  btScalar lowest = 0;
  for (int axis = 0; axis < 3; ++axis) lowest = std::max({lowest, low[axis] - core[axis], -core[axis] - high[axis]});
  return Decide(lowest, highest, hull.getMargin() + box.getMargin());
}

bool Is(const btCollisionObject& object, int shapeType) {
  return object.getCollisionShape()->getShapeType() == shapeType;
}

}  // namespace

std::optional<bool> ClearContact(const btCollisionObject& a, const btCollisionObject& b) {
  const std::optional<Segment> first = SegmentOf(a);
  const std::optional<Segment> second = SegmentOf(b);
  if (first && second) return SegmentsTouch(*first, *second);
  if (first && Is(b, BOX_SHAPE_PROXYTYPE)) return SegmentTouchesBox(*first, b);
  if (second && Is(a, BOX_SHAPE_PROXYTYPE)) return SegmentTouchesBox(*second, a);
  if (Is(a, CONVEX_HULL_SHAPE_PROXYTYPE) && Is(b, BOX_SHAPE_PROXYTYPE)) return HullTouchesBox(a, b);
  if (Is(b, CONVEX_HULL_SHAPE_PROXYTYPE) && Is(a, BOX_SHAPE_PROXYTYPE)) return HullTouchesBox(b, a);
  return std::nullopt;
}

}  // namespace engine
