#pragma once
// The scene that the display test and the frame benchmark draw: a lit box on the
// ground, 4,096 dirt blobs of four shapes and two colours, and an overlay panel.
#include <glm/vec4.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

struct SampleScene {
  Camera* camera = nullptr;
  MeshRenderer* box = nullptr;
  DrawList2D overlay;
  glm::vec4 panel{40.0f, 40.0f, 460.0f, 120.0f};  // x, y, width, height in pixels from the top-left
  Color panelColor{0.95f, 0.3f, 0.5f, 1.0f};
};

// Fills the world (and the scene's overlay) with the sample scene.
void BuildSampleScene(World& world, SampleScene& scene);

}  // namespace engine
