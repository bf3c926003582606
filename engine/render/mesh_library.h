#pragma once
// The built-in meshes by name ("box", "sphere", "cylinder", "capsule", "cone",
// "plane", "disc", "blob", and seeded blobs "blob:3"), each built once and shared,
// so that renderers naming the same mesh can be drawn together.
#include <memory>
#include <string_view>

#include "engine/core/mesh_data.h"
#include "engine/data/field_codec.h"

namespace engine {

class MeshLibrary {
 public:
  // The shared mesh of that name, or nullptr when there is no such mesh.
  static std::shared_ptr<const MeshData> Get(std::string_view name);
};

// A mesh field in scene files: the name of a built-in mesh; null for none.
template <>
struct FieldCodec<std::shared_ptr<const MeshData>> : PlainCodec<std::shared_ptr<const MeshData>> {
  static std::shared_ptr<const MeshData> Parse(const Json& j, const LoadLocation& where);
};

}  // namespace engine
