#pragma once
// Textures from PNG files of the assets folder, shared through the asset cache.
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace engine {

// The texture "textures/x.png"; throws LoadError naming the file when it is missing or no PNG.
std::shared_ptr<const Image> LoadTexture(const std::string& assetName);

}  // namespace engine
