/*
 * Hands a mesh to the physics scene as a collider shape and asks for a refresh when it is
 * replaced.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/physics_system.h"

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
  mesh_ = std::move(mesh);
  if (PhysicsSystem::HasCurrent()) PhysicsSystem::Current().Refresh(*this);
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = mesh_;
  // Shapes compare meshes by pointer, so only the copied version reveals an edit made in place.
  s.meshVersion = mesh_ ? mesh_->version : 0;
  s.convex = convex;
  return s;
}

void MeshCollider::Describe(Fields<MeshCollider>& f) {
  DescribeCollider(f);
  f.Field("convex", &MeshCollider::convex);
}

}  // namespace engine
