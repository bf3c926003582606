// The renderer's components as scene files describe them.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/scene_file.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/register_render_components.h"

namespace engine {
namespace {

// Runs scene text through the same steps in each test: the component types are registered, the
// text is parsed into a template, and the template is instantiated in the fixture's world. The
// tests then read the fields of the components that result, or the message of the LoadError.
class RenderComponentsFileTest : public ::testing::Test {
 protected:
  // Parsing looks components up by their type name, so they have to be registered first. This runs
  // before every test in the process, so registering again must do no harm.
  void SetUp() override { RegisterRenderComponents(); }
  // Takes only the list of objects and wraps it in a scene. The pointers returned are the root
  // objects in the order of the text, which is why the tests can pick them by index.
  std::vector<Object*> Load(const std::string& objects) {
    return Instantiate(world_, ParseSceneText(R"({"objects": [)" + objects + "]}", "scenes/test.json", false));
  }
  // Gives an empty string when loading succeeds, so a bad value that is accepted fails the
  // caller's searches.
  std::string ErrorOf(const std::string& objects) {
    try {
      Load(objects);
    } catch (const LoadError& e) {
      return e.what();
    }
    return "";
  }
  World world_;
};

TEST_F(RenderComponentsFileTest, ReadsEveryComponentsFields) {
  const auto roots = Load(R"(
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 40, "orthographic": true,
      "orthographicSize": 8, "clearFlags": "Depth", "clearColor": "#102030", "depth": 2, "nearClipPlane": 1, "farClipPlane": 90}]},
    {"name": "Sun", "components": [{"type": "Light", "color": "#FFEECC", "intensity": 0.8, "shadows": true, "shadowStrength": 0.3}]},
    {"name": "Bush", "components": [{"type": "MeshRenderer", "mesh": "blob:2", "castShadows": false,
      "materials": [{"color": "#40A040"}, {"shader": "unlit"}]}]},
    {"name": "Splash", "components": [{"type": "ParticleSystem", "duration": 2, "looping": false, "playOnAwake": false,
      "startLifetime": [0.5, 1.5], "startSpeed": 3, "startSize": [0.1, 0.2], "startColor": "#FF0000", "gravityModifier": 1,
      "worldSpace": false, "maxParticles": 50, "rateOverTime": 0, "bursts": [{"time": 0.5, "count": 20}],
      "shape": "Sphere", "shapeAngle": 10, "shapeRadius": 0.5, "colorOverLifetime": true, "endColor": "#FFFFFF00",
      "material": {"shader": "unlit"}, "randomSeed": 3}]})");
  ASSERT_EQ(roots.size(), 4u);

  const Camera& camera = *roots[0]->GetComponent<Camera>();
  EXPECT_EQ(camera.fieldOfView, 40.0f);
  EXPECT_TRUE(camera.orthographic);
  EXPECT_EQ(camera.orthographicSize, 8.0f);
  EXPECT_EQ(camera.clearFlags, CameraClearFlags::Depth);
  // Blue is the last pair of #102030: 0x30 is 48, and 48 / 255 is about 0.188.
  EXPECT_NEAR(camera.clearColor.b, 0x30 / 255.0f, 1e-6f);
  EXPECT_EQ(camera.depth, 2.0f);
  EXPECT_EQ(camera.nearClipPlane, 1.0f);
  EXPECT_EQ(camera.farClipPlane, 90.0f);
  EXPECT_EQ(Camera::main(), &camera);

  const Light& light = *roots[1]->GetComponent<Light>();
  EXPECT_EQ(light.intensity, 0.8f);
  EXPECT_TRUE(light.shadows);
  EXPECT_EQ(light.shadowStrength, 0.3f);

  const MeshRenderer& bush = *roots[2]->GetComponent<MeshRenderer>();
  // Compares pointers: the scene must refer to the library's shared mesh and not to a copy with
  // the same shape.
  EXPECT_EQ(bush.mesh, MeshLibrary::Get("blob:2"));
  EXPECT_FALSE(bush.castShadows);
  ASSERT_EQ(bush.materials.size(), 2u);
  // Materials keep the order of the file, so the coloured one is in slot 0 and the unlit one in
  // slot 1.
  EXPECT_NEAR(bush.materials[0]->color().g, 0xA0 / 255.0f, 1e-6f);
  EXPECT_EQ(bush.materials[1]->shader(), ShaderKind::Unlit);

  const ParticleSystem& splash = *roots[3]->GetComponent<ParticleSystem>();
  // Holds only if playOnAwake was read from the file before the component was enabled; otherwise
  // the default would have started the effect during loading.
  EXPECT_FALSE(splash.isPlaying());
  EXPECT_EQ(splash.startLifetime.min, 0.5f);
  EXPECT_EQ(splash.startLifetime.max, 1.5f);
  // A range may be written as a pair or as one number. The pair [0.5, 1.5] gives min and max,
  // while the single 3 fills both, which means no variation.
  EXPECT_EQ(splash.startSpeed.min, 3.0f);
  EXPECT_EQ(splash.startSpeed.max, 3.0f);
  ASSERT_EQ(splash.bursts.size(), 1u);
  EXPECT_EQ(splash.bursts[0].time, 0.5f);
  EXPECT_EQ(splash.bursts[0].count, 20);
  EXPECT_EQ(splash.shape, ParticleShape::Sphere);
  EXPECT_FALSE(splash.worldSpace);
  EXPECT_EQ(splash.maxParticles, 50);
  // The fourth pair of an eight-digit colour is alpha, here 00, so the particles fade out
  // completely.
  EXPECT_EQ(splash.endColor.a, 0.0f);
  EXPECT_EQ(splash.material->shader(), ShaderKind::Unlit);
  EXPECT_EQ(splash.randomSeed, 3);
}

TEST_F(RenderComponentsFileTest, InstancesOfOneInlineMaterialShareIt) {
  const auto roots = Load(R"(
    {"name": "Patch", "components": [{"type": "MeshRenderer", "mesh": "box", "materials": [{"color": "#FF0000"}]}]})");
  // The same material text parsed a second time from another file must give a separate material,
  // so a change to one scene's material cannot show in the other.
  const auto again = Instantiate(
      world_,
      ParseSceneText(
          R"({"objects": [{"name": "Patch", "components": [{"type": "MeshRenderer", "materials": [{"color": "#FF0000"}]}]}]})",
          "scenes/other.json", false));
  EXPECT_NE(roots[0]->GetComponent<MeshRenderer>()->material(), again[0]->GetComponent<MeshRenderer>()->material())
      << "two files, two materials";
  // Parsed once and instantiated twice below. Sharing depends on using the same template: parsing
  // the text again for the second instance would make a second material.
  const FileTemplate file = ParseSceneText(
      R"({"objects": [{"name": "Patch", "components": [{"type": "MeshRenderer", "materials": [{"color": "#FF0000"}]}]}]})",
      "scenes/grid.json", false);
  const Object* first = Instantiate(world_, file).front();
  const Object* second = Instantiate(world_, file).front();
  EXPECT_EQ(first->GetComponent<MeshRenderer>()->material(), second->GetComponent<MeshRenderer>()->material())
      << "one file instantiated twice shares its material, so both draw in one batch";
}

TEST_F(RenderComponentsFileTest, BadValuesNameTheFieldAndTheProblem) {
  // Each row is one component with a single mistake and the part of the message that explains it.
  // The rows cover an unknown mesh, shader, enum name and burst key, and an array of the wrong
  // length.
  const struct {
    const char* component;
    const char* says;
  } cases[] = {
      {R"({"type": "MeshRenderer", "mesh": "cube"})", "field \"mesh\": no mesh \"cube\""},
      {R"({"type": "MeshRenderer", "materials": [{"shader": "metal"}]})",
       "field \"materials\": \"metal\" is no shader"},
      {R"({"type": "Camera", "clearFlags": "Sky"})", "field \"clearFlags\": \"Sky\" is not one of this field's names"},
      {R"({"type": "ParticleSystem", "bursts": [{"time": 0, "amount": 3}]})", "\"amount\" is no burst key"},
      {R"({"type": "ParticleSystem", "startSize": [1, 2, 3]})", "field \"startSize\": expected an array of 2 numbers"},
      {R"({"type": "ParticleSystem", "shape": "Box"})", "\"Box\" is not one of this field's names"},
  };
  for (const auto& c : cases) {
    // Puts the component into an object called Thing, so that the message has an object to name
    // besides the scene file.
    const std::string error = ErrorOf(std::string(R"({"name": "Thing", "components": [)") + c.component + "]}");
    EXPECT_NE(error.find("scenes/test.json: object \"Thing\""), std::string::npos) << error;
    // Searches for a part of the message only, so the wording around it may change; the whole text
    // is printed when the part is not found.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.component << " gave: " << error;
  }
}

}  // namespace
}  // namespace engine
