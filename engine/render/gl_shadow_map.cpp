/*
 * Renders the shadow casters' depth from the light into a square depth texture that Bind hands to
 * a later pass for sampling. The constructor makes a 1 x 1 map, so Bind has a texture even if
 * Render has drawn nothing yet. Render resizes the map when the settings ask for another size,
 * then draws each caster batch. It leaves its own framebuffer and viewport current, so the caller
 * has to set both again before drawing elsewhere.
 */
#include "engine/render/gl_shadow_map.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_mesh_draw.h"

namespace engine {
namespace {

// A mat4 attribute fills four locations, so aModel takes 3 to 6, one per column.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kFragmentShader = R"(#version 300 es
void main() {}
)";

}  // namespace

GlShadowMap::GlShadowMap() : program_(kVertexShader, kFragmentShader) {
  viewProjection_ = program_.Location("uViewProjection");
  Resize(1);
}

GlShadowMap::~GlShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void GlShadowMap::Resize(int size) {
  // size_ starts at 0, so the constructor's Resize(1) gets past this test and creates both GL
  // objects.
  if (size == size_) return;
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Comparison in the sampler: linear filtering then softens edges over four texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A sample gives 1 where the compared depth is at or in front of the stored one (lit), and 0
  // behind a caster.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // There is no colour attachment, so colour output is switched off; the framebuffer itself
  // remembers this setting.
  const GLenum noColor = GL_NONE;
  glDrawBuffers(1, &noColor);
  glReadBuffer(GL_NONE);
  size_ = size;
}

void GlShadowMap::Render(const RenderFrame& frame, GlMeshCache& meshes, RenderStats& stats) {
  if (!frame.light.shadows || frame.shadowCasters.batches.empty()) return;
  // The floor keeps a zero or negative setting from becoming a texture size: 0 gives 16, 2048
  // stays 2048.
  Resize(std::max(16, frame.settings.shadowMapSize));
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask, so depth writes must be on before the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Open meshes (planes, blobs) cast from either side; the offset keeps lit surfaces from shadowing themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(frame.light.shadowViewProjection));
  instances_.Upload(frame.shadowCasters);
  for (const DrawBatch& batch : frame.shadowCasters.batches) DrawMeshBatch(batch, meshes, instances_, stats);
  // The offset is global GL state and would otherwise shift the depths of filled triangles drawn
  // afterwards.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlShadowMap::Bind(GLuint unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine
