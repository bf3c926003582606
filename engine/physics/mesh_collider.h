#pragma once
// A collider in the shape of a triangle mesh given in code, or of its convex hull
// when `convex` is set. The mesh may be replaced at any time; bumping the mesh's
// version after changing it in place rebuilds the shape at the next physics step.
#include <memory>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  bool convex = false;

  const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
  // Replaces the mesh; the physics world uses the new one at once.
  void SetMesh(std::shared_ptr<const MeshData> mesh);

  ColliderShape shape() const override;
  static void Describe(Fields<MeshCollider>& f);

 private:
  std::shared_ptr<const MeshData> mesh_;
};

}  // namespace engine
