/*
 * Builds 18 small frames in a fixed order: 14 with one box each, two with a particle, one with the
 * overlay and one with the world overlay. Each is complete in itself, so they can be drawn one at
 * a time. The last two point at lists that are members of this object, so it must outlive any use
 * of its frames.
 */
#include "engine/render/warm_up_frames.h"

#include <array>

#include "engine/render/mesh_library.h"

namespace engine {
namespace {

constexpr std::array kShaders{ShaderKind::Lit, ShaderKind::Unlit, ShaderKind::Ring, ShaderKind::Decal};

// Untextured draws sample the 1 x 1 white texture, so the other size class the GL tells
// apart is a picture whose sides are not powers of two.
std::shared_ptr<const Image> OddSizedPicture() {
  // The buffer is filled at the size the image already has, so every channel of all 9 pixels
  // becomes 255.
  auto picture = std::make_shared<Image>(3, 3);
  picture->rgba.assign(picture->rgba.size(), 255);
  return picture;
}

// The constructor puts 0.5 on the whole diagonal; w must return to 1 or it would cancel the
// scaling.
glm::mat4 HalfSizeAtTheCentre() {
  glm::mat4 pose(0.5f);
  pose[3][3] = 1.0f;
  return pose;
}

// A box seen by an identity camera, and the light casting its shadow first, as in a scene's frame.
RenderFrame OneBox(const RenderSettings& settings, std::shared_ptr<const Material> material) {
  RenderFrame frame;
  frame.settings = settings;
  frame.light.shadows = true;
  frame.light.shadowStrength = 1.0f;
  DrawBatches draws;
  draws.batches.push_back({MeshLibrary::Get("box"), std::move(material), nullptr, 0, 1});
  draws.instances.push_back(HalfSizeAtTheCentre());
  draws.looks.emplace_back(1.0f);
  // Copied before the batches are moved into the camera below; the other way round, the shadow
  // pass would get a moved-from list.
  frame.shadowCasters = draws;
  // Only the copy loses its material; the camera's batch keeps the one being warmed up.
  frame.shadowCasters.batches.front().material = nullptr;
  frame.cameras.emplace_back().draws = std::move(draws);
  return frame;
}

// The camera has no batches, which leaves the particles or overlay added by the caller as the
// frame's only content.
RenderFrame EmptyCamera(const RenderSettings& settings) {
  RenderFrame frame;
  frame.settings = settings;
  frame.cameras.emplace_back();
  return frame;
}

std::array<Vertex3D, 4> CentreQuad() {
  const Color white = Color::White();
  return {{{{-0.5f, -0.5f, 0}, {0, 0}, white},
           {{0.5f, -0.5f, 0}, {1, 0}, white},
           {{0.5f, 0.5f, 0}, {1, 1}, white},
           {{-0.5f, 0.5f, 0}, {0, 1}, white}}};
}

}  // namespace

WarmUpFrames::WarmUpFrames(const RenderSettings& settings) {
  const std::shared_ptr<const Image> picture = OddSizedPicture();
  for (const bool transparent : {false, true}) {
    for (const ShaderKind shader : kShaders) {
      for (const bool textured : {false, true}) {
        if (textured && shader == ShaderKind::Decal) continue;  // decals read no picture
        auto material = std::make_shared<Material>(Color::White(), shader);
        material->SetTransparent(transparent);
        if (textured) material->SetTexture(picture);
        frames_.push_back(OneBox(settings, std::move(material)));
      }
    }
  }
  for (const bool textured : {false, true}) {
    auto material = std::make_shared<Material>();
    if (textured) material->SetTexture(picture);
    // The reference holds only until frames_ grows again, so the frame is finished within this
    // pass of the loop.
    RenderFrame& frame = frames_.emplace_back(EmptyCamera(settings));
    frame.particles.emplace_back();
    frame.particleBatches.push_back({std::move(material), 0, 1});
  }
  const Color white = Color::White();
  const Vertex2D pixel[4] = {
      {{0, 0}, {0, 0}, white}, {{1, 0}, {1, 0}, white}, {{1, 1}, {1, 1}, white}, {{0, 1}, {0, 1}, white}};
  overlay_.AddQuad(pixel, nullptr);
  overlay_.AddQuad(pixel, picture);
  overlay_.AddQuad(pixel, picture, {0.0f, 0.0f, 1.0f, 1.0f});
  // Growing frames_ does not disturb this pointer, because it leads to a member and not into the
  // vector.
  frames_.emplace_back(EmptyCamera(settings)).overlay = &overlay_;
  worldOverlay_.AddQuad(CentreQuad(), nullptr);
  worldOverlay_.AddQuad(CentreQuad(), picture);
  frames_.emplace_back(EmptyCamera(settings)).worldOverlay = &worldOverlay_;
}

}  // namespace engine
