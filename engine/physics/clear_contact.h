#pragma once
// Whether two objects touch, told from their shapes' cores where the answer is clear, so the
// general contact test runs only for the rest. Bullet's convex shapes are a core (a point for a
// sphere, a segment for a capsule, a box less its margin, the hull of a hull's points) grown by
// a margin (the radius, or the shape's margin); two touch when their cores lie no farther apart than both margins
// together.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <optional>

namespace engine {

// True or false when the cores' distance is known to lie more than a hair either side of the
// margins' sum; empty for other shapes, or when it lies within the hair.
std::optional<bool> ClearContact(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace engine
