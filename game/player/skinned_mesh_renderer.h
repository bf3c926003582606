#pragma once
// A built-in shape bent by bone objects: bound to the bones as they stand when it is
// created, then posed anew every drawn frame into the mesh of a MeshRenderer on the same
// object, if there is one. Colliders ask for the current pose with BakeMesh.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/mesh_data.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "game/player/skinned_mesh.h"

namespace washday {

class SkinnedMeshRenderer : public engine::Component {
 public:
  std::shared_ptr<const engine::MeshData> mesh;  // a built-in shape ("capsule")
  glm::vec3 center{0.0f};                        // where the shape's centre sits in this object's space
  glm::vec3 size{1.0f};                          // the shape's scale along each axis
  std::vector<engine::ObjectRef> bones;

  static void Describe(engine::Fields<SkinnedMeshRenderer>& fields);
  void Awake() override;
  // Poses the drawn mesh when frames are drawn. Animations that move the bones later in
  // this frame show in the next.
  void LateUpdate() override;

  // The mesh as the bones stand now, in this object's space.
  void BakeMesh(engine::MeshData& out, bool withUv) const;

 private:
  engine::MeshData PlacedShape() const;
  std::vector<glm::mat4> BonePoses() const;

  SkinnedMesh skinned_;
  std::vector<glm::mat4> bindPoses_;
  std::shared_ptr<engine::MeshData> drawn_;
};

}  // namespace washday
