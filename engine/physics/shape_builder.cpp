/*
 * Turns a collider's description and its object's world scale into a Bullet shape plus the scaled
 * offset of its centre. BuildShape picks a builder by kind: boxes, spheres and capsules have the
 * scale worked into their dimensions, while meshes keep their own points and give the scale to
 * Bullet. Capsules take their dimensions from ScaleCapsule, which other code can call for the same
 * numbers. A mesh with nothing usable leaves the shape null, so callers must check for that.
 */
#include "engine/physics/shape_builder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

constexpr float kMinExtent = 1e-4f;  // shapes never shrink to nothing, which Bullet cannot handle
constexpr float kDefaultMargin = 0.04f;

// A direction outside 0 to 2 counts as 1, the Y axis. Building and scaling both ask here, so they
// agree on the axis.
int CapsuleAxis(const ColliderShape& shape) {
  return shape.direction >= 0 && shape.direction <= 2 ? shape.direction : 1;
}

std::unique_ptr<btCollisionShape> BuildBox(const ColliderShape& shape, const glm::vec3& scale) {
  // Mirrored scales give the same box, and a flat side still gets some thickness: size (2, 1, 0)
  // at scale 1 gives half extents (1, 0.5, 0.0001).
  const glm::vec3 half = glm::max(glm::abs(shape.size * scale) * 0.5f, glm::vec3(kMinExtent));
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // Bullet keeps the margin inside the box; thin boxes need a thinner one.
  box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

std::unique_ptr<btCollisionShape> BuildSphere(const ColliderShape& shape, const glm::vec3& scale) {
  const glm::vec3 s = glm::abs(scale);
  // A Bullet sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, -3,
  // 2) gives 1.5.
  return std::make_unique<btSphereShape>(std::max(kMinExtent, shape.radius * std::max({s.x, s.y, s.z})));
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ColliderShape& shape, const glm::vec3& scale) {
  const ScaledCapsule capsule = ScaleCapsule(shape, scale);
  // Never negative, because ScaleCapsule keeps halfHeight at least as large as the radius; when
  // they are equal the capsule is a ball.
  const float between = 2.0f * (capsule.halfHeight - capsule.radius);  // Bullet's height: between the end centres
  switch (CapsuleAxis(shape)) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(capsule.radius, between);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(capsule.radius, between);
    default:
      return std::make_unique<btCapsuleShape>(capsule.radius, between);
  }
}

// Fills `triangles` from the mesh; false when it holds no valid triangle.
bool CopyTriangles(const MeshData& mesh, btTriangleMesh& triangles) {
  size_t skipped = 0;
  // One or two indices left over at the end form no triangle and are passed over.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (std::max({a, b, c}) >= mesh.positions.size()) {
      ++skipped;
      continue;
    }
    triangles.addTriangle(ToBullet(mesh.positions[a]), ToBullet(mesh.positions[b]), ToBullet(mesh.positions[c]), true);
  }
  if (skipped)
    Log::Warning("mesh collider: skipped " + std::to_string(skipped) + " triangles with indices out of range");
  return triangles.getNumTriangles() > 0;
}

void BuildMesh(const ColliderShape& shape, const glm::vec3& scale, BuiltShape& built) {
  if (!shape.mesh || shape.mesh->positions.empty()) return;
  if (shape.convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounding box, which would otherwise be worked out again for each point;
    // the call after the loop does it once.
    for (const glm::vec3& p : shape.mesh->positions) hull->addPoint(ToBullet(p), false);
    hull->recalcLocalAabb();
    hull->setLocalScaling(ToBullet(scale));
    built.shape = std::move(hull);
    return;
  }
  // The triangle shape reads this mesh through a pointer instead of copying it, so both are handed
  // over together in `built`.
  built.triangles = std::make_unique<btTriangleMesh>();
  if (!CopyTriangles(*shape.mesh, *built.triangles)) {
    built.triangles.reset();
    return;
  }
  auto triangleShape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
  triangleShape->setLocalScaling(ToBullet(scale));
  built.shape = std::move(triangleShape);
}

}  // namespace

BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
// Written out because a defaulted assignment would follow the declaration order and free the old
// triangles while the old shape still pointed at them.
BuiltShape& BuiltShape::operator=(BuiltShape&& other) noexcept {
  shape = std::move(other.shape);  // the old shape goes before the triangles it reads
  triangles = std::move(other.triangles);
  offset = other.offset;
  return *this;
}
// Members are destroyed in reverse order of declaration, so the shape goes before its triangles.
BuiltShape::~BuiltShape() = default;

ScaledCapsule ScaleCapsule(const ColliderShape& shape, const glm::vec3& scale) {
  const glm::vec3 s = glm::abs(scale);
  const int axis = CapsuleAxis(shape);
  // The two axes other than the capsule's own. With axis Y, radius 0.5, height 2 and scale (1, 2,
  // 3), across is 3, the radius 1.5 and halfHeight 2, which leaves 1 between the end centres.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  ScaledCapsule capsule;
  capsule.radius = std::max(kMinExtent, shape.radius * across);
  capsule.halfHeight = std::max(capsule.radius, 0.5f * shape.height * s[axis]);
  return capsule;
}

BuiltShape BuildShape(const ColliderShape& shape, const glm::vec3& scale) {
  BuiltShape built;
  // The sign of the scale is kept here, unlike in the dimensions, so a mirrored object has its
  // centre on the other side.
  built.offset = ToBullet(shape.center * scale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      built.shape = BuildBox(shape, scale);
      break;
    case ColliderShape::Kind::Sphere:
      built.shape = BuildSphere(shape, scale);
      break;
    case ColliderShape::Kind::Capsule:
      built.shape = BuildCapsule(shape, scale);
      break;
    case ColliderShape::Kind::Mesh:
      BuildMesh(shape, scale, built);
      break;
  }
  return built;
}

}  // namespace engine
