/*
 * Builds one repeatable scene in a world: a camera, a shadowing sun, a ground plane, a box and a
 * field of small blobs, plus a flat panel in the scene's overlay list. The caller picks the dirt
 * look, panel rectangle and panel colour in SampleScene first, because they are read while
 * building. The camera and box pointers are filled in on the way and point at components of that
 * world. Materials are shared between blobs, which lets many of them be drawn together.
 */
#include "tests/engine/render/sample_scene.h"

#include "engine/render/light.h"
#include "engine/render/mesh_library.h"
#include "engine/render/seeded_random.h"

namespace engine {
namespace {

MeshRenderer& AddRenderer(World& world, const char* name, const char* mesh, std::shared_ptr<Material> material) {
  MeshRenderer& renderer = world.CreateObject(name).AddComponent<MeshRenderer>();
  renderer.mesh = MeshLibrary::Get(mesh);
  renderer.SetMaterial(std::move(material));
  return renderer;
}

constexpr int kKinds = 16;

// Gives the materials the blobs take turns with: two for TwoLitColours, otherwise one per kind,
// with the shader as the difference between the two sixteen-colour looks.
std::vector<std::shared_ptr<Material>> DirtLooks(SampleDirt dirt) {
  if (dirt == SampleDirt::TwoLitColours) {
    return {std::make_shared<Material>(Color{0.45f, 0.32f, 0.18f, 1}),
            std::make_shared<Material>(Color{0.35f, 0.55f, 0.2f, 1})};
  }
  const ShaderKind shader = dirt == SampleDirt::KindsAsDecals ? ShaderKind::Decal : ShaderKind::Lit;
  std::vector<std::shared_ptr<Material>> looks;
  for (int kind = 0; kind < kKinds; ++kind) {
    // k runs from 0 to 15/16, so each kind gets its own colour: kind 8 has k = 0.5 and the colour
    // (0.55, 0.35, 0.3).
    const float k = static_cast<float>(kind) / kKinds;
    auto look = std::make_shared<Material>(Color{0.3f + 0.5f * k, 0.5f - 0.3f * k, 0.2f + 0.2f * k, 1}, shader);
    look->SetFloat("_Pattern", static_cast<float>(kind % 3));
    looks.push_back(std::move(look));
  }
  return looks;
}

// A weathered ground with washed discs, as the game's clean mask makes it.
std::shared_ptr<Image> GroundMask() {
  auto mask = std::make_shared<Image>(128, 128);
  for (int y = 0; y < mask->height; ++y) {
    for (int x = 0; x < mask->width; ++x) {
      uint8_t* p = mask->Pixel(x, y);
      // Squares of 8 x 8 pixels are white where column plus row divides by 3 and slightly grey
      // elsewhere: pixel (0, 0) gives 255, pixel (8, 0) gives 205.
      p[0] = p[1] = p[2] = ((x / 8 + y / 8) % 3 == 0) ? 255 : 205;
      p[3] = 255;
    }
  }
  return mask;
}

void AddDirt(World& world, SampleDirt look) {
  const std::vector<std::shared_ptr<Material>> looks = DirtLooks(look);
  const char* shapes[] = {"blob:0", "blob:1", "blob:2", "blob:3"};
  // The fixed seed gives the blobs the same turns in every run, so pictures and timings can be
  // compared.
  SeededRandom random(42);
  for (int i = 0; i < 4096; ++i) {
    // The shape changes with each blob and the look with every fourth, so each shape meets each
    // look. Blob 5 takes blob:1 and look 1.
    MeshRenderer& dirt = AddRenderer(world, "Bush", shapes[i % 4], looks[static_cast<size_t>(i / 4) % looks.size()]);
    dirt.castShadows = false;
    Transform& t = dirt.transform();
    // A 64 x 64 grid in steps of 0.5, from -16 to 15.5 in x and -6 to 25.5 in z. The small height
    // keeps the blobs from fighting with the ground at y = 0 for the same depth.
    t.SetPosition({-16.0f + 0.5f * static_cast<float>(i % 64), 0.005f, -6.0f + 0.5f * static_cast<float>(i / 64)});
    t.SetEulerAngles({0.0f, random.Range(0.0f, 360.0f), 0.0f});
    t.SetLocalScale(glm::vec3(0.45f));
  }
}

}  // namespace

void BuildSampleScene(World& world, SampleScene& scene) {
  Object& cameraObject = world.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0.0f, 14.0f, -14.0f});
  cameraObject.transform().LookAt({0.0f, 0.0f, 4.0f});
  scene.camera = &cameraObject.AddComponent<Camera>();

  Object& sun = world.CreateObject("Directional Light");
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.intensity = 0.9f;
  light.shadows = true;

  auto groundLook = std::make_shared<Material>(Color{0.78f, 0.8f, 0.76f, 1});
  // The texture has to be set here, since the next statement moves groundLook away.
  if (scene.dirt == SampleDirt::KindsAsDecals) groundLook->SetTexture(GroundMask());
  MeshRenderer& ground = AddRenderer(world, "Ground", "plane", std::move(groundLook));
  ground.transform().SetLocalScale({60.0f, 1.0f, 60.0f});
  ground.castShadows = false;  // nothing lies below it to shade
  scene.box = &AddRenderer(world, "Box", "box", std::make_shared<Material>(Color{1.0f, 0.55f, 0.1f, 1}));
  scene.box->transform().SetPosition({0.0f, 1.0f, 0.0f});
  scene.box->transform().SetLocalScale(glm::vec3(2.0f));
  AddDirt(world, scene.dirt);

  const glm::vec4 p = scene.panel;
  const Color c = scene.panelColor;
  const Vertex2D corners[4] = {{{p.x, p.y}, {0, 0}, c},
                               {{p.x + p.z, p.y}, {1, 0}, c},
                               {{p.x + p.z, p.y + p.w}, {1, 1}, c},
                               {{p.x, p.y + p.w}, {0, 1}, c}};
  // Without a texture the panel shows its plain vertex colour.
  scene.overlay.AddQuad(corners, nullptr);
}

}  // namespace engine
