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

void AddDirt(World& world) {
  const std::shared_ptr<Material> colours[] = {std::make_shared<Material>(Color{0.45f, 0.32f, 0.18f, 1}),
                                               std::make_shared<Material>(Color{0.35f, 0.55f, 0.2f, 1})};
  const char* shapes[] = {"blob:0", "blob:1", "blob:2", "blob:3"};
  SeededRandom random(42);
  for (int i = 0; i < 4096; ++i) {
    MeshRenderer& dirt = AddRenderer(world, "Bush", shapes[i % 4], colours[(i / 4) % 2]);
    dirt.castShadows = false;
    Transform& t = dirt.transform();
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

  MeshRenderer& ground =
      AddRenderer(world, "Ground", "plane", std::make_shared<Material>(Color{0.78f, 0.8f, 0.76f, 1}));
  ground.transform().SetLocalScale({60.0f, 1.0f, 60.0f});
  ground.castShadows = false;  // nothing lies below it to shade
  scene.box = &AddRenderer(world, "Box", "box", std::make_shared<Material>(Color{1.0f, 0.55f, 0.1f, 1}));
  scene.box->transform().SetPosition({0.0f, 1.0f, 0.0f});
  scene.box->transform().SetLocalScale(glm::vec3(2.0f));
  AddDirt(world);

  const glm::vec4 p = scene.panel;
  const Color c = scene.panelColor;
  const Vertex2D corners[4] = {{{p.x, p.y}, {0, 0}, c},
                               {{p.x + p.z, p.y}, {1, 0}, c},
                               {{p.x + p.z, p.y + p.w}, {1, 1}, c},
                               {{p.x, p.y + p.w}, {0, 1}, c}};
  scene.overlay.AddQuad(corners, nullptr);
}

}  // namespace engine
