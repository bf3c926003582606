#pragma once
// GPU copies of images: uploaded on first use and whenever the image's version
// changes, dropped once nobody holds the image any more. A 1 x 1 white texture
// stands in for "no texture".
#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "engine/render/image.h"

namespace engine {

class GlTextureCache {
 public:
  GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;
  ~GlTextureCache();

  // Binds the image's texture (or the white one for nullptr) to a texture unit.
  void Bind(const std::shared_ptr<const Image>& image, GLuint unit);
  void ReleaseUnused();

 private:
  struct Entry {
    std::weak_ptr<const Image> source;
    uint64_t version = 0;
    GLuint texture = 0;
  };
  static void Upload(const Image& image, GLuint texture);

  std::map<const Image*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace engine
