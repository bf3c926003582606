#pragma once
// Everything one frame draws, gathered from the enabled cameras, lights, renderers
// and particle systems. Free of GL: the GPU renderer only reads it.
#include <glm/ext/vector_int2.hpp>
#include <glm/mat4x4.hpp>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_batches.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/render_settings.h"
#include "engine/render/world_draw_list.h"

namespace engine {

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};  // world axes of the screen, for camera-facing quads
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color clearColor;
  DrawBatches draws;  // what this camera can see
};

struct LightView {
  glm::vec3 towardLight{0.0f, 1.0f, 0.0f};  // unit vector from a surface to the light
  glm::vec3 radiance{1.0f};                 // colour times intensity
  Color ambientSky;                         // the ambient light from above and from below
  Color ambientGround;
  bool shadows = false;
  float shadowStrength = 0.0f;
  glm::mat4 shadowViewProjection{1.0f};  // world to the shadow map's clip space
};

struct ParticleInstance {
  glm::vec3 position{0.0f};
  float size = 1.0f;
  Color color;
};

// Particles drawn in one call: particles[first, first + count) with one material (or none).
struct ParticleBatch {
  std::shared_ptr<const Material> material;
  uint32_t first = 0;
  uint32_t count = 0;
};

struct RenderFrame {
  glm::ivec2 size{1, 1};  // pixels
  RenderSettings settings;
  std::vector<CameraView> cameras;  // in drawing order
  LightView light;                  // radiance zero when the scene has no light
  DrawBatches shadowCasters;        // empty unless the light casts shadows
  std::vector<ParticleInstance> particles;
  std::vector<ParticleBatch> particleBatches;
  const DrawList2D* overlay = nullptr;
  const WorldDrawList* worldOverlay = nullptr;
};

// Gathers the frame from the enabled components, for a screen of size pixels, with the
// screen-space and world-space triangles drawn over and inside it (nullptr for none).
RenderFrame CollectRenderFrame(const RenderSettings& settings, glm::ivec2 size, const DrawList2D* overlay,
                               const WorldDrawList* worldOverlay = nullptr);

}  // namespace engine
