/*
 * Draws a camera's mesh batches with one of four shaders, chosen by the batch's material. Upload
 * fills the instance buffers for a camera; Draw then takes either the opaque or the transparent
 * batches, keeping their order in the list. Each Draw first gives all shaders the camera and light
 * values, then sets only properties and texture per batch. DrawMeshBatch issues the actual call,
 * reading the instances uploaded before, so Upload must precede Draw for the same camera.
 */
#include "engine/render/gl_scene_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_mesh_draw.h"

namespace engine {
namespace {

// The units must differ: GL rejects a draw in which a sampler2D and a sampler2DShadow share one.
constexpr GLuint kTextureUnit = 0;
constexpr GLuint kShadowUnit = 1;

// The locations repeat the MeshAttribute values, with aModel filling 3 to 6. As an example of the
// normal, a scale of (2, 1, 1) turns (1, 1, 0) into (0.25, 1, 0) after the division and (0.5, 1,
// 0) after the matrix, leaning away from the stretched axis. The v coordinate is flipped, so
// fragment shaders see 0 at the mesh's v = 1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aLook;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadowPosition;
out vec3 vWorld;
out vec4 vLook;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  // For a pose of rotation and scale, normal / scale^2 then the pose's matrix gives
  // the inverse-transpose normal without inverting a matrix per vertex.
  mat3 m = mat3(aModel);
  vec3 scaleSquared = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vNormal = m * (aNormal / scaleSquared);
  vUv = vec2(aUv.x, 1.0 - aUv.y);
  vShadowPosition = uLightViewProjection * world;
  vWorld = world.xyz;
  vLook = aLook;
  gl_Position = uViewProjection * world;
}
)";

// The sun, the sky and the shadow map, shared by the lit shaders.
constexpr const char* kLighting = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow uShadowMap;
uniform vec3 uTowardLight;
uniform vec3 uRadiance;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uShadowStrength;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadowPosition;
out vec4 fragColor;
float Lightness() {
  if (uShadowStrength <= 0.0) return 1.0;
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
  return mix(1.0, texture(uShadowMap, vec3(p.xy, p.z - 0.0015)), uShadowStrength);
}
vec3 Lit(vec3 albedo) {
  vec3 n = normalize(vNormal);
  float direct = max(dot(n, uTowardLight), 0.0);
  if (direct > 0.0) direct *= Lightness();
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  return albedo * (ambient + uRadiance * direct);
}
)";

// Relies on Lit, vUv and fragColor from kLighting. Only the color is lit; alpha passes through
// unchanged for blending.
constexpr const char* kLitMain = R"(
uniform vec4 _Color;
uniform sampler2D uTexture;
uniform bool uHasTexture;
void main() {
  vec4 albedo = uHasTexture ? _Color * texture(uTexture, vUv) : _Color;
  fragColor = vec4(Lit(albedo.rgb), albedo.a);
}
)";

// A stain on the blob's disc (uv radius 0 at the centre, about 0.5 at the rim),
// mottled by value noise over the world so that neighbours differ. Pattern 0: a stain
// with a darker dried rim (oil, mud, soot); 1: a growth of bright and dark clumps (moss,
// mould); 2: crust that cannot be washed yet, hatched with diagonal stripes.
constexpr const char* kDecalMain = R"(
in vec3 vWorld;
in vec4 vLook;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x), f.y);
}
void main() {
  vec2 place = vWorld.xz + vec2(vWorld.y * 0.7);
  float edge = length(vUv - 0.5) * 2.0;
  vec3 shade;
  if (vLook.w < 0.5) {
    shade = vec3((0.8 + 0.35 * Noise(place * 5.0)) * mix(1.0, 0.68, smoothstep(0.55, 0.95, edge)));
  } else if (vLook.w < 1.5) {
    float clumps = 0.6 * Noise(place * 13.0) + 0.4 * Noise(place * 4.0);
    shade = vec3(mix(0.62, 1.3, smoothstep(0.35, 0.65, clumps)));
  } else {
    float stripe = step(0.7, fract((vWorld.x + vWorld.z) * 3.0));
    shade = vec3(mix(1.0, 0.72, stripe) * mix(1.0, 0.8, smoothstep(0.7, 1.0, edge)));
  }
  fragColor = vec4(Lit(vLook.rgb * shade), 1.0);
}
)";

// kLighting has to come first: #version must open the source, and Lit must be declared before main
// calls it.
std::string LitShader(const char* main) { return std::string(kLighting) + main; }

// Shares the vertex shader with the lit kinds and simply ignores the normal, shadow and look
// outputs, which GLSL ES allows.
constexpr const char* kUnlitFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec4 _Color;
uniform sampler2D uTexture;
uniform bool uHasTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = uHasTexture ? _Color * texture(uTexture, vUv) : _Color; }
)";

// The ring lies on the texture square: between _InnerRadius and 0.5 from its centre,
// filled clockwise from the top (+v) up to _FillAmount, the rest in _BackColor.
constexpr const char* kRingFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec4 _Color;
uniform vec4 _BackColor;
uniform float _FillAmount;
uniform float _InnerRadius;
uniform sampler2D uTexture;
uniform bool uHasTexture;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec2 d = vec2(vUv.x - 0.5, 0.5 - vUv.y);
  float r = length(d);
  if (r > 0.5 || r < _InnerRadius) discard;
  float turn = fract(atan(d.x, d.y) / 6.2831853 + 1.0);
  vec4 color = turn <= _FillAmount ? _Color : _BackColor;
  if (color.a <= 0.0) discard;
  fragColor = uHasTexture ? color * texture(uTexture, vUv) : color;
}
)";

void SetVec3(GLint location, const glm::vec3& value) { glUniform3fv(location, 1, glm::value_ptr(value)); }
// Drops alpha, which the ambient light uniforms have no place for.
glm::vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

}  // namespace

// Members are initialized in declaration order, so program must be declared ahead of the locations
// it supplies. A shader without some uniform, such as the unlit one without lights, gets -1 for
// it; GL ignores writes to -1, which lets SetFrameUniforms treat all kinds alike.
GlScenePass::Shader::Shader(const std::string& fragmentSource, std::map<std::string, glm::vec4> defaults)
    : program(kVertexShader, fragmentSource.c_str(), std::move(defaults)),
      viewProjection(program.Location("uViewProjection")),
      lightViewProjection(program.Location("uLightViewProjection")),
      towardLight(program.Location("uTowardLight")),
      radiance(program.Location("uRadiance")),
      ambientSky(program.Location("uAmbientSky")),
      ambientGround(program.Location("uAmbientGround")),
      shadowStrength(program.Location("uShadowStrength")),
      hasTexture(program.Location("uHasTexture")) {
  // The sampler units never change, so they are stored in the program once, while it is in use.
  program.Use();
  glUniform1i(program.Location("uTexture"), static_cast<GLint>(kTextureUnit));
  glUniform1i(program.Location("uShadowMap"), static_cast<GLint>(kShadowUnit));
}

// The array is indexed by ShaderKind. A new kind needs its entry here, because Draw dereferences
// every slot.
GlScenePass::GlScenePass() {
  const glm::vec4 white{1.0f};
  shaders_[static_cast<size_t>(ShaderKind::Lit)] =
      std::make_unique<Shader>(LitShader(kLitMain), std::map<std::string, glm::vec4>{{"_Color", white}});
  // No defaults are needed: the decal shader has no "_" uniforms and takes color and pattern from
  // the instance's look, so differently colored decals can share a batch.
  shaders_[static_cast<size_t>(ShaderKind::Decal)] =
      std::make_unique<Shader>(LitShader(kDecalMain), std::map<std::string, glm::vec4>{});
  shaders_[static_cast<size_t>(ShaderKind::Unlit)] =
      std::make_unique<Shader>(kUnlitFragmentShader, std::map<std::string, glm::vec4>{{"_Color", white}});
  // A ring is full unless its material says otherwise. _FillAmount 0.25 fills the quarter from +v
  // round to +u. _BackColor has no default here and so falls back to zero, whose alpha makes the
  // shader discard the unfilled part.
  shaders_[static_cast<size_t>(ShaderKind::Ring)] = std::make_unique<Shader>(
      kRingFragmentShader,
      std::map<std::string, glm::vec4>{
          {"_Color", white}, {"_FillAmount", glm::vec4(1.0f)}, {"_InnerRadius", glm::vec4(0.35f)}});
}

// One upload serves both the opaque and the transparent Draw of this camera.
void GlScenePass::Upload(const CameraView& camera) { instances_.Upload(camera.draws); }

// Leaves the shader's program in use, as glUniform calls need it current.
void GlScenePass::SetFrameUniforms(const Shader& shader, const RenderFrame& frame, const CameraView& camera) const {
  shader.program.Use();
  glUniformMatrix4fv(shader.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.projection * camera.view));
  glUniformMatrix4fv(shader.lightViewProjection, 1, GL_FALSE, glm::value_ptr(frame.light.shadowViewProjection));
  SetVec3(shader.towardLight, frame.light.towardLight);
  SetVec3(shader.radiance, frame.light.radiance);
  // The shader blends the two ambient colors by the normal's height: only sky facing up, only
  // ground facing down, half of each for a vertical wall.
  SetVec3(shader.ambientSky, Rgb(frame.light.ambientSky));
  SetVec3(shader.ambientGround, Rgb(frame.light.ambientGround));
  // At 0 the shader skips the shadow lookup. At 0.6 a fully shadowed point keeps 1 - 0.6 = 0.4 of
  // the direct light; ambient light is not reduced.
  glUniform1f(shader.shadowStrength, frame.light.shadowStrength);
}

void GlScenePass::Draw(const RenderFrame& frame, const CameraView& camera, bool transparent, GlMeshCache& meshes,
                       GlTextureCache& textures, const GlShadowMap& shadows, RenderStats& stats) {
  // Done before the loop because uniforms stay with their program: switching shaders between
  // batches then needs no second setup.
  for (const auto& shader : shaders_) SetFrameUniforms(*shader, frame, camera);
  shadows.Bind(kShadowUnit);
  // Transparent surfaces leave depth untouched, so one drawn early does not hide another behind
  // it.
  glDepthMask(transparent ? GL_FALSE : GL_TRUE);
  if (transparent) glEnable(GL_BLEND);
  else glDisable(GL_BLEND);
  // Starts as null, so the first batch always selects its program, whichever one the setup loop
  // left in use.
  const Shader* bound = nullptr;
  for (const DrawBatch& batch : camera.draws.batches) {
    if (batch.material->transparent() != transparent) continue;
    const Shader& shader = *shaders_[static_cast<size_t>(batch.material->shader())];
    if (&shader != bound) shader.program.Use();
    bound = &shader;
    // Must follow Use, since the properties go to the current program.
    shader.program.ApplyProperties(*batch.material, batch.block);
    // Sampling costs much on a software renderer; untextured materials skip it. They still
    // bind the white texture: a software GL builds its code for the kind of texture bound,
    // sampled or not, and another pass's picture left bound would make it build anew.
    glUniform1i(shader.hasTexture, batch.material->texture() ? 1 : 0);
    textures.Bind(batch.material->texture(), kTextureUnit);
    DrawMeshBatch(batch, meshes, instances_, stats);
  }
  // Depth writes are turned back on after the transparent draw, as later opaque draws and depth
  // clears depend on them.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
