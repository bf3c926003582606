/*
 * Holds the steps the two spawners share, called in the order RendererBox, RemoveChildren, then
 * Adopt per piece, so that a missing renderer is found before anything is removed. It keeps no
 * state of its own.
 */
#include "game/cleaning/dirt_spawn_target.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace washday {

std::optional<engine::Bounds> DirtSpawnTarget::RendererBox(engine::Object& target) {
  const auto* renderer = target.GetComponent<engine::MeshRenderer>();
  if (!renderer) {
    engine::Log::Warning(kNoRenderer);
    return std::nullopt;
  }
  return renderer->bounds();
}

void DirtSpawnTarget::RemoveChildren(engine::Object& target, Removal removal) {
  std::vector<engine::Object*> children;  // destroying changes the list
  for (size_t i = 0; i < target.childCount(); ++i) children.push_back(target.GetChild(i));
  for (engine::Object* child : children) {
    if (removal == Removal::Now) target.world().DestroyNow(*child);
    else target.world().Destroy(*child);
  }
}

void DirtSpawnTarget::Adopt(engine::Object& piece, engine::Object& target) { piece.SetParent(&target, true); }

// Both spawners ignore the returned value and give back an empty list instead.
bool DirtSpawnTarget::Refuse() {
  engine::Log::Warning(kInvalidArguments);
  return false;
}

}  // namespace washday
