/*
 * Loads PNG textures by giving the asset cache a function that reads and decodes the file. An
 * unreadable file and undecodable bytes each throw a LoadError with its own message, so no null
 * image is returned from it.
 */
#include "engine/render/texture_loader.h"

#include "engine/data/asset_cache.h"
#include "engine/data/load_error.h"
#include "engine/platform/files.h"
#include "engine/render/png_file.h"

namespace engine {

std::shared_ptr<const Image> LoadTexture(const std::string& assetName) {
  return AssetCache::Instance().Get<Image>(assetName, [](const std::string& name) {
    const auto bytes = ReadBinaryFile(AssetCache::Instance().PathOf(name));
    if (!bytes) throw LoadError("texture \"" + name + "\" cannot be read");
    auto image = DecodePng(*bytes);
    if (!image) throw LoadError("texture \"" + name + "\" is not a PNG image");
    return std::make_shared<const Image>(std::move(*image));
  });
}

}  // namespace engine
