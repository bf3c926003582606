#pragma once
// The scene that the display test and the frame benchmark draw: a lit box on the
// ground, 4,096 dirt blobs of four shapes and two colours (or sixteen, as the game's
// dirt kinds), and an overlay panel.
#include <glm/vec4.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// How the dirt is drawn: two lit colours; sixteen lit colours, one batch each per
// shape; or sixteen colours as decals on a ground under a clean-mask texture, as the game does.
enum class SampleDirt { TwoLitColours, KindsLit, KindsAsDecals };

struct SampleScene {
  SampleDirt dirt = SampleDirt::TwoLitColours;
  Camera* camera = nullptr;
  MeshRenderer* box = nullptr;
  DrawList2D overlay;
  glm::vec4 panel{40.0f, 40.0f, 460.0f, 120.0f};  // x, y, width, height in pixels from the top-left
  Color panelColor{0.95f, 0.3f, 0.5f, 1.0f};
};

// Fills the world (and the scene's overlay) with the sample scene.
void BuildSampleScene(World& world, SampleScene& scene);

}  // namespace engine
