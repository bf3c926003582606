#include "engine/data/file_scene_provider.h"

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/scene_file.h"

namespace engine {
namespace {

// The checked template of a scene, shared through the asset cache while someone holds it.
std::shared_ptr<const FileTemplate> ReadScene(const std::string& name) {
  return AssetCache::Instance().Get<FileTemplate>("scene:" + name, [&name](const std::string&) {
    return std::make_shared<const FileTemplate>(ReadSceneFile("scenes/" + name + ".json", false));
  });
}

}  // namespace

FileSceneProvider::~FileSceneProvider() {
  for (auto& [name, reading] : ahead_) reading.wait();
}

std::shared_ptr<const void> FileSceneProvider::Prepare(const std::string& name) {
  const auto ahead = ahead_.find(name);
  if (ahead == ahead_.end()) return ReadScene(name);
  std::future<std::shared_ptr<const FileTemplate>> reading = std::move(ahead->second);
  ahead_.erase(ahead);
  return reading.get();  // a file that could not be read throws here, as it would have without reading ahead
}

void FileSceneProvider::Instantiate(World& world, const std::shared_ptr<const void>& prepared) {
  engine::Instantiate(world, *std::static_pointer_cast<const FileTemplate>(prepared));
}

void FileSceneProvider::PrepareAhead([[maybe_unused]] const std::string& name) {
#ifndef __EMSCRIPTEN__  // the browser build has no threads: its loads read the file themselves
  if (ahead_.contains(name)) return;
  ahead_.emplace(name, std::async(std::launch::async, ReadScene, name));
#endif
}

void UseSceneFiles(World& world) {
  world.scenes().SetProvider(std::make_shared<FileSceneProvider>());
  world.scenes().unusedAssetsReleased.AddListener([] { AssetCache::Instance().ReleaseUnused(); });
}

}  // namespace engine
