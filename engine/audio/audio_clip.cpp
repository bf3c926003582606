/*
 * Loads sound files by asset name through the shared AssetCache. ReadClip turns a failed read or
 * header check into a null clip with a reason, and the loader passed to Get logs it, so callers
 * only test for nullptr.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"
#include "engine/data/asset_cache.h"
#include "engine/data/load_error.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> ReadClip(const std::string& name, std::string& error) {
  std::optional<std::vector<unsigned char>> bytes;
  try {
    bytes = ReadBinaryFile(AssetCache::Instance().PathOf(name));
  } catch (const LoadError& bad) {
    error = bad.what();
    return nullptr;
  }
  if (!bytes) {
    error = "cannot read the file";
    return nullptr;
  }
  const std::optional<AudioClipInfo> info = ReadAudioClipInfo(*bytes, error);
  if (!info) return nullptr;
  // The info holds plain numbers and no view of the bytes, so they can be moved into the clip
  // without copying the file.
  return std::make_shared<const AudioClip>(AudioClip{name, std::move(*bytes), *info});
}

}  // namespace

std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name) {
  // A clip that cannot be used is cached as nullptr, so it is reported only once.
  return AssetCache::Instance().Get<AudioClip>(name, [](const std::string& asset) {
    std::string error;
    std::shared_ptr<const AudioClip> clip = ReadClip(asset, error);
    if (!clip) Log::Warning("audio: cannot use \"" + asset + "\": " + error);
    return clip;
  });
}

}  // namespace engine
