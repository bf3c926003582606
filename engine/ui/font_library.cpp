/*
 * Opens fonts lazily, on the first Get for a name, and keeps one atlas per name in a process-wide
 * map; later calls return the same atlas.
 */
#include "engine/ui/font_library.h"

#include "engine/core/log.h"
#include "engine/data/asset_cache.h"

namespace engine {
namespace {

std::unique_ptr<GlyphAtlas> OpenAtlas(const std::string& assetName) {
  std::optional<std::vector<unsigned char>> bytes = AssetCache::Instance().ReadBytes(assetName);
  if (!bytes) {
    Log::Error("ui: the font \"" + assetName + "\" cannot be read; its texts stay empty");
    return nullptr;
  }
  std::unique_ptr<Font> font = Font::FromBytes(std::move(*bytes), assetName);
  return font ? std::make_unique<GlyphAtlas>(std::move(font)) : nullptr;
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

GlyphAtlas* FontLibrary::Get(const std::string& assetName) {
  auto it = atlases_.find(assetName);
  // A null from OpenAtlas is stored too, so a font that failed is neither read nor logged again.
  if (it == atlases_.end()) it = atlases_.emplace(assetName, OpenAtlas(assetName)).first;
  return it->second.get();
}

}  // namespace engine
