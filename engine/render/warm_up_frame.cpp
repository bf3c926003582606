/*
 * Builds a single RenderFrame holding 16 box batches (two transparencies, four shader kinds, with
 * and without a picture), one shadow caster and one particle. No components are read: the camera
 * and light keep their identity matrices and the frame its default size of one pixel.
 */
#include "engine/render/warm_up_frame.h"

#include <array>

#include "engine/render/mesh_library.h"

namespace engine {
namespace {

constexpr std::array kShaders{ShaderKind::Lit, ShaderKind::Unlit, ShaderKind::Ring, ShaderKind::Decal};

std::shared_ptr<const Image> WhitePicture() {
  auto picture = std::make_shared<Image>(1, 1);
  picture->rgba = {255, 255, 255, 255};
  return picture;
}

// Every shader kind, opaque then transparent, plain then with a picture: one box each,
// in front of an identity camera so that each one really reaches a pixel.
DrawBatches EveryMaterial() {
  const std::shared_ptr<const MeshData> box = MeshLibrary::Get("box");
  const std::shared_ptr<const Image> picture = WhitePicture();
  DrawBatches draws;
  for (const bool transparent : {false, true}) {
    for (const ShaderKind shader : kShaders) {
      for (const bool textured : {false, true}) {
        auto material = std::make_shared<Material>(Color::White(), shader);
        material->SetTransparent(transparent);
        if (textured) material->SetTexture(picture);
        // Taken before the instance is added, so it is that instance's index: 0 for the first
        // batch, 15 for the last.
        const auto instance = static_cast<uint32_t>(draws.instances.size());
        draws.batches.push_back({box, std::move(material), nullptr, instance, 1});
        // This fills the whole diagonal with 0.5, w included. Setting w back to 1 is what makes
        // the box half size; with w at 0.5 the perspective divide would cancel the scale.
        draws.instances.emplace_back(0.5f);
        draws.instances.back()[3][3] = 1.0f;
        draws.looks.emplace_back(1.0f);
      }
    }
  }
  return draws;
}

}  // namespace

RenderFrame WarmUpFrame(const RenderSettings& settings) {
  RenderFrame frame;
  frame.settings = settings;
  CameraView camera;
  camera.draws = EveryMaterial();
  frame.cameras.push_back(std::move(camera));
  frame.light.shadows = true;
  frame.light.shadowStrength = 1.0f;
  // The shadow batch indexes its own instance list, so its one box needs its own matrix and look
  // at index 0.
  frame.shadowCasters.batches.push_back({MeshLibrary::Get("box"), nullptr, nullptr, 0, 1});
  frame.shadowCasters.instances.push_back(frame.cameras.front().draws.instances.front());
  frame.shadowCasters.looks.emplace_back(1.0f);
  frame.particles.push_back({});
  frame.particleBatches.push_back({nullptr, 0, 1});
  return frame;
}

}  // namespace engine
