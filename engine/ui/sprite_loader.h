#pragma once
// Pictures for UI images: PNG (or JPEG) files of the assets folder decoded to
// RGBA, shared through the asset cache.
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace engine {

// The decoded picture of an asset name; nullptr (logged once) when it cannot be read.
std::shared_ptr<const Image> LoadSprite(const std::string& assetName);

}  // namespace engine
