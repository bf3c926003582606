#include "engine/render/gl_stream_buffer.h"

namespace engine {

GlStreamBuffer::GlStreamBuffer(GLenum target) : target_(target) { glGenBuffers(1, &buffer_); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &buffer_); }

void GlStreamBuffer::Upload(const void* data, size_t bytes) {
  Bind();
  // A fresh store each frame lets the driver keep drawing from the old one meanwhile.
  if (bytes > capacity_) capacity_ = bytes + bytes / 2;
  glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
