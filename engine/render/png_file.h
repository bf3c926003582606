#pragma once
// PNG files in and out: screenshots written, textures read.
#include <filesystem>
#include <optional>
#include <span>

#include "engine/render/image.h"

namespace engine {

// Writes the image as a PNG file (replacing it in one step); false, with a log line
// naming the file, when the image is empty or the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& path);
// Decodes the bytes of a PNG file into RGBA pixels; nothing when they are no image.
std::optional<Image> DecodePng(std::span<const unsigned char> bytes);

}  // namespace engine
