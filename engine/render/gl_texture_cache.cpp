/*
 * Keeps one GL texture per image, keyed by the image's address, and binds it to the unit asked
 * for. Bind does the uploading as needed and falls back to a white texel, which leaves a colour
 * unchanged when multiplied with it. Entries hold their image weakly, so the cache never keeps
 * pixels alive, but a dead image's texture stays until ReleaseUnused or the destructor deletes it.
 */
#include "engine/render/gl_texture_cache.h"

namespace engine {

GlTextureCache::GlTextureCache() {
  glGenTextures(1, &white_);
  Image white(1, 1);
  white.rgba = {255, 255, 255, 255};
  Upload(white, white_);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &white_);
}

void GlTextureCache::Bind(const std::shared_ptr<const Image>& image, GLuint unit) {
  // The unit is selected before Upload, whose own bind acts on the active unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  // glTexImage2D reads width * height * 4 bytes whatever the vector holds, so sizes must agree: 2
  // x 3 pixels need 24 bytes.
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->rgba.size() != static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return;
  }
  Entry& entry = entries_[image.get()];
  if (entry.texture == 0) glGenTextures(1, &entry.texture);
  // A new image can get a dead one's address. Its old entry's weak pointer then no longer matches,
  // which forces an upload even at an equal version.
  if (entry.source.lock() != image || entry.version != image->version) {
    Upload(*image, entry.texture);
    entry.source = image;
    entry.version = image->version;
  }
  glBindTexture(GL_TEXTURE_2D, entry.texture);
}

void GlTextureCache::ReleaseUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.texture);
    it = entries_.erase(it);
  }
}

void GlTextureCache::Upload(const Image& image, GLuint texture) {
  // Rows go up top row first, so texture coordinate t = 0 is the image's top edge.
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // No mipmaps are made, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine
