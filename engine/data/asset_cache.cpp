/*
 * Turns asset names into paths below the root, reads files and drops cached entries; whatever
 * touches entries_ holds mutex_, which Get in the header shares.
 */
#include "engine/data/asset_cache.h"

#include "engine/core/log.h"
#include "engine/data/load_error.h"
#include "engine/platform/files.h"

namespace engine {

AssetCache& AssetCache::Instance() {
  static AssetCache cache;
  return cache;
}

std::filesystem::path AssetCache::PathOf(const std::string& name) const {
  const std::filesystem::path relative(name);
  if (relative.is_absolute()) throw LoadError("asset name \"" + name + "\" must be relative to the assets folder");
  // Any ".." part is refused, even in "a/../b", which would stay inside; a name like "a..b"
  // passes.
  for (const auto& part : relative) {
    if (part == "..") throw LoadError("asset name \"" + name + "\" may not leave the assets folder");
  }
  return root_ / relative;
}

bool AssetCache::Exists(const std::string& name) const {
  // The error code silences file system errors, but a refused name still throws from PathOf.
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::optional<std::vector<unsigned char>> AssetCache::ReadBytes(const std::string& name) const {
  try {
    return ReadBinaryFile(PathOf(name));
  } catch (const LoadError& error) {
    Log::Error(error.what());
    return std::nullopt;
  }
}

void AssetCache::ReleaseUnused() {
  std::lock_guard lock(mutex_);
  // A count of 1 means only the map holds the asset.
  std::erase_if(entries_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void AssetCache::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

size_t AssetCache::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace engine
