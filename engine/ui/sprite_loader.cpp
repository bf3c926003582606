/*
 * Hands Decode to the asset cache as the loader for a picture, so callers share one immutable
 * Image.
 */
#include "engine/ui/sprite_loader.h"

#include <stb_image.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/data/asset_cache.h"

namespace engine {
namespace {

std::shared_ptr<const Image> Decode(const std::string& assetName) {
  std::optional<std::vector<unsigned char>> bytes = AssetCache::Instance().ReadBytes(assetName);
  if (!bytes) {
    Log::Error("ui: the picture \"" + assetName + "\" cannot be read; the image is drawn plain");
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so a 2 × 3 picture yields 24 bytes;
  // channels only receives the file's own count.
  stbi_uc* pixels =
      stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, 4);
  if (!pixels) {
    Log::Error("ui: the picture \"" + assetName + "\" is not a readable image (" + stbi_failure_reason() +
               "); the image is drawn plain");
    return nullptr;
  }
  auto image = std::make_shared<Image>(width, height);
  // The decoder's buffer is separate memory, so it is copied out before being freed.
  std::memcpy(image->rgba.data(), pixels, image->rgba.size());
  stbi_image_free(pixels);
  image->version = 1;
  return image;
}

}  // namespace

std::shared_ptr<const Image> LoadSprite(const std::string& assetName) {
  return AssetCache::Instance().Get<Image>(assetName, Decode);
}

}  // namespace engine
