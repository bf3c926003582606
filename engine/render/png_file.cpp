/*
 * Converts between Image and PNG bytes through stb. WritePng encodes the image wholly in memory
 * and only then hands the bytes to WriteFileAtomic, so a failed encoding never touches the file on
 * disk.
 */
#include "engine/render/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// Appends to the vector passed as context, so the encoder may deliver its output in pieces.
void AppendBytes(void* context, void* data, int size) {
  auto& out = *static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

}  // namespace

bool WritePng(const Image& image, const std::filesystem::path& path) {
  // The encoder reads height rows of width * 4 bytes, so the buffer must have exactly that size.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    Log::Error("screenshot: no image to write to " + path.string());
    return false;
  }
  std::vector<unsigned char> encoded;
  if (!stbi_write_png_to_func(AppendBytes, &encoded, image.width, image.height, 4, image.rgba.data(),
                              image.width * 4)) {
    Log::Error("screenshot: could not encode " + path.string());
    return false;
  }
  const WriteResult written = WriteFileAtomic(path, encoded);
  if (!written) Log::Error("screenshot: " + written.error);
  return written.ok;
}

std::optional<Image> DecodePng(std::span<const unsigned char> bytes) {
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, to match the RGBA layout of
  // Image.
  unsigned char* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) return std::nullopt;
  Image image(width, height);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

}  // namespace engine
