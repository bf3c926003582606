#pragma once
// Draws the frame's mesh batches through one camera with the lit, unlit, ring and decal shaders.
#include <array>
#include <memory>

#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_mesh_draw.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_shadow_map.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_stats.h"

namespace engine {

class GlScenePass {
 public:
  GlScenePass();

  // Fills the instance buffer with the camera's poses, before drawing for it.
  void Upload(const CameraView& camera);
  // Draws the camera's opaque batches, or the transparent ones blended over them.
  void Draw(const RenderFrame& frame, const CameraView& camera, bool transparent, GlMeshCache& meshes,
            GlTextureCache& textures, const GlShadowMap& shadows, RenderStats& stats);

 private:
  struct Shader {
    Shader(const std::string& fragmentSource, std::map<std::string, glm::vec4> defaults);
    GlProgram program;
    GLint viewProjection, lightViewProjection, towardLight, radiance, ambientSky, ambientGround, shadowStrength,
        hasTexture;
  };
  void SetFrameUniforms(const Shader& shader, const RenderFrame& frame, const CameraView& camera) const;

  std::array<std::unique_ptr<Shader>, 4> shaders_;  // by ShaderKind
  GlInstanceBuffers instances_;
};

}  // namespace engine
