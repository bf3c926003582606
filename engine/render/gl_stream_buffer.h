#pragma once
// A vertex buffer refilled every frame (instance poses, particles, overlay triangles).
#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

class GlStreamBuffer {
 public:
  explicit GlStreamBuffer(GLenum target = GL_ARRAY_BUFFER);
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;
  ~GlStreamBuffer();

  // Replaces the contents and leaves the buffer bound to its target.
  void Upload(const void* data, size_t bytes);
  void Bind() const { glBindBuffer(target_, buffer_); }

 private:
  GLenum target_;
  GLuint buffer_ = 0;
  size_t capacity_ = 0;
};

}  // namespace engine
