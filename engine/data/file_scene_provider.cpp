#include "engine/data/file_scene_provider.h"

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/object_template.h"
#include "engine/data/scene_file.h"

namespace engine {

std::shared_ptr<const void> FileSceneProvider::Prepare(const std::string& name) {
  return AssetCache::Instance().Get<FileTemplate>("scene:" + name, [&name](const std::string&) {
    return std::make_shared<const FileTemplate>(ReadSceneFile("scenes/" + name + ".json", false));
  });
}

void FileSceneProvider::Instantiate(World& world, const std::shared_ptr<const void>& prepared) {
  engine::Instantiate(world, *std::static_pointer_cast<const FileTemplate>(prepared));
}

void UseSceneFiles(World& world) {
  world.scenes().SetProvider(std::make_shared<FileSceneProvider>());
  world.scenes().unusedAssetsReleased.AddListener([] { AssetCache::Instance().ReleaseUnused(); });
}

}  // namespace engine
