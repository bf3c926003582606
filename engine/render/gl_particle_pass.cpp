/*
 * Draws each particle as an instance of one four-corner quad, turned to the camera in the vertex
 * shader. Upload puts all the frame's particles into one buffer; Draw then walks the batches,
 * aiming the instance attributes at each batch's range. Upload has to come first, and its result
 * serves any number of cameras, since only uniforms depend on the view.
 */
#include "engine/render/gl_particle_pass.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// Corners run from -0.5 to 0.5, so aCenterSize.w is the quad's full edge length. The v coordinate
// points down: the upper left corner (-0.5, 0.5) gets uv (0, 0).
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec3 world = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCenterSize.w;
  vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
  vColor = aColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Untextured particles are round dots with a crisp edge, in keeping with the flat style.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec4 _Color;
uniform sampler2D uTexture;
uniform float uHasTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float disc = 1.0 - smoothstep(0.45, 0.5, length(vUv - 0.5));
  float shape = mix(disc, 1.0, uHasTexture);
  vec4 color = vColor * _Color * texture(uTexture, vUv);
  if (color.a * shape <= 0.0) discard;
  fragColor = vec4(color.rgb, color.a * shape);
}
)";

// These must equal the layout locations in the vertex shader above.
constexpr GLuint kCorner = 0, kCenterSize = 1, kColor = 2;

}  // namespace

GlParticlePass::GlParticlePass()
    : program_(kVertexShader, kFragmentShader, {{"_Color", glm::vec4(1.0f)}}),
      viewProjection_(program_.Location("uViewProjection")),
      cameraRight_(program_.Location("uCameraRight")),
      cameraUp_(program_.Location("uCameraUp")),
      hasTexture_(program_.Location("uHasTexture")) {
  // glUniform1i writes to the program in use. The sampler's unit is stored in the program, so
  // setting it once is enough.
  program_.Use();
  glUniform1i(program_.Location("uTexture"), 0);
  // Strip order: lower left, lower right, upper left, upper right. Corners 0-1-2 and 1-2-3 form
  // the two triangles.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(kCorner);
  glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // These advance once per particle. Their pointers are left to Draw, because the starting offset
  // changes with each batch.
  for (GLuint attribute : {kCenterSize, kColor}) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }
  glBindVertexArray(0);
}

GlParticlePass::~GlParticlePass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &corners_);
}

void GlParticlePass::Upload(const RenderFrame& frame) {
  instances_.Upload(frame.particles.data(), frame.particles.size() * sizeof(ParticleInstance));
}

void GlParticlePass::Draw(const RenderFrame& frame, const CameraView& camera, GlTextureCache& textures,
                          RenderStats& stats) {
  if (frame.particleBatches.empty()) return;
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(camera.projection * camera.view));
  glUniform3fv(cameraRight_, 1, glm::value_ptr(camera.right));
  glUniform3fv(cameraUp_, 1, glm::value_ptr(camera.up));
  glEnable(GL_BLEND);
  // Without depth writes, overlapping blended quads do not hide one another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vertexArray_);
  // Gives batches without a material something for ApplyProperties and the texture checks to read.
  const Material plain;
  for (const ParticleBatch& batch : frame.particleBatches) {
    const Material& material = batch.material ? *batch.material : plain;
    program_.ApplyProperties(material, nullptr);
    // The shader mixes with this value: 0 keeps the round dot, 1 the whole quad.
    glUniform1f(hasTexture_, material.texture() ? 1.0f : 0.0f);
    // The shader samples uTexture even for untextured particles, so the bind is made in both
    // cases.
    textures.Bind(material.texture(), 0);
    // Attributes 1 and 2 start at the batch's first particle (ES 3.0 has no base instance).
    instances_.Bind();
    const size_t first = static_cast<size_t>(batch.first) * sizeof(ParticleInstance);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
    // Four floats are read from position on, the centre and then the size as w, so
    // ParticleInstance must keep these adjacent.
    glVertexAttribPointer(kCenterSize, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(first + offsetof(ParticleInstance, position)));
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(first + offsetof(ParticleInstance, color)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
    stats.Add(2, batch.count);
  }
  // Restored because the depth mask also governs glClear; left off, a later depth clear would do
  // nothing.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
