/*
 * Turns mesh names into shared, immutable meshes. A scene field goes through Parse to
 * MeshLibrary::Get, which looks in a process-wide map under a lock and calls Build on a miss, so
 * equal names yield the same pointer. An unknown name comes back from Get as nullptr, which Parse
 * reports as a load failure.
 */
#include "engine/render/mesh_library.h"

#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/render/procedural_meshes.h"

namespace engine {
namespace {

constexpr std::string_view kBlobPrefix = "blob:";

// The seed of "blob:<seed>"; nothing for other names.
std::optional<uint32_t> BlobSeed(std::string_view name) {
  if (!name.starts_with(kBlobPrefix)) return std::nullopt;
  const std::string_view digits = name.substr(kBlobPrefix.size());
  uint32_t seed = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
  // The whole rest of the name must be one number that fits 32 bits: "blob:", "blob:3x", "blob:-1"
  // and "blob:4294967296" all give nothing.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return seed;
}

std::optional<MeshData> Build(std::string_view name) {
  if (name == "box") return MakeBox();
  if (name == "sphere") return MakeSphere();
  if (name == "cylinder") return MakeCylinder();
  if (name == "capsule") return MakeCapsule();
  if (name == "cone") return MakeCone();
  if (name == "plane") return MakePlane();
  if (name == "disc") return MakeDisc();
  if (const auto seed = BlobSeed(name)) return MakeBlob(*seed);
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const MeshData> MeshLibrary::Get(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> built;
  static std::mutex building;  // scenes read ahead on a worker ask for meshes too
  // Held through the build as well, so two threads asking for the same new name cannot build it
  // twice.
  std::lock_guard lock(building);
  // "blob" is "blob:0": one name, one mesh, so both draw in one batch.
  const std::string_view key = name == "blob" ? "blob:0" : name;
  if (const auto it = built.find(key); it != built.end()) return it->second;
  auto mesh = Build(key);
  // An unknown name leaves no entry; meshes that are built stay in the map until the program ends.
  if (!mesh) return nullptr;
  auto shared = std::make_shared<const MeshData>(std::move(*mesh));
  built.emplace(std::string(key), shared);
  return shared;
}

std::shared_ptr<const MeshData> FieldCodec<std::shared_ptr<const MeshData>>::Parse(const Json& j,
                                                                                   const LoadLocation& where) {
  if (j.is_null()) return nullptr;
  const std::string name = FieldCodec<std::string>::Parse(j, where);
  auto mesh = MeshLibrary::Get(name);
  if (!mesh) where.Fail("no mesh \"" + name + "\" (box, sphere, cylinder, capsule, cone, plane, disc, blob, blob:<n>)");
  return mesh;
}

}  // namespace engine
