// Draws real frames through SDL and OpenGL ES; needs a display (the CI runs Xvfb).
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/files.h"
#include "engine/render/mesh_library.h"
#include "engine/render/particle_system.h"
#include "engine/render/png_file.h"
#include "engine/render/warm_up_frames.h"
#include "tests/engine/render/display_fixture.h"
#include "tests/engine/render/sample_scene.h"
#include "tests/engine/render/scratch_folder.h"

namespace engine {
namespace {

using test::PixelAt;
using test::Rgb;

void ExpectColour(const Rgb& actual, const Color& expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r * 255.0f, 2.0f) << what;
  EXPECT_NEAR(actual.g, expected.g * 255.0f, 2.0f) << what;
  EXPECT_NEAR(actual.b, expected.b * 255.0f, 2.0f) << what;
}

class RenderSceneTest : public test::DisplayFixture {};

TEST_F(RenderSceneTest, TheSampleSceneDrawsInAFewCallsWithThePanelOnTop) {
  SampleScene scene;
  BuildSampleScene(world_, scene);
  render_.SetOverlay(&scene.overlay);
  world_.RunFrame(1.0f / 30.0f);
  Image frame = render_.ReadPixels();
  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 960);
  const test::ScratchFolder folder("render_scene");
  const auto path = folder.path() / "sample_scene.png";
  ASSERT_TRUE(WritePng(frame, path));
  const auto written = DecodePng(*ReadBinaryFile(path));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->rgba, frame.rgba);

  std::set<uint32_t> colours;
  for (size_t i = 0; i < frame.rgba.size(); i += 4) {
    colours.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 50u) << "the frame looks blank";

  // The panel is placed from the top-left.
  const glm::vec4 p = scene.panel;
  ExpectColour(PixelAt(frame, {p.x + p.z / 2, 960.0f - (p.y + p.w / 2)}), scene.panelColor, "panel");

  // The box's top face, found through the camera, is lit orange.
  const glm::vec3 top = scene.camera->WorldToScreenPoint({0.0f, 2.0f, 0.0f});
  const Rgb box = PixelAt(frame, top);
  EXPECT_GT(box.r, 200);
  EXPECT_GT(box.r, box.g + 60);
  EXPECT_GT(box.g, box.b + 40);

  const RenderStats& stats = render_.stats();
  EXPECT_LE(stats.drawCalls, 16) << "the blobs should be instanced";
  // Part of the dirt field lies outside the view and is left out.
  EXPECT_GT(stats.instances, 1000);
  EXPECT_LT(stats.instances, 4096);
}

// The warm-up frames are drawn, one a frame, in the frames after a scene is asked for ahead,
// before each frame's own clear: every picture is the same as without them.
TEST_F(RenderSceneTest, TheWarmUpLeavesTheFramesAndTheirFiguresAlone) {
  SampleScene scene;
  BuildSampleScene(world_, scene);
  render_.SetOverlay(&scene.overlay);
  world_.RunFrame(1.0f / 30.0f);
  const Image before = render_.ReadPixels();
  const int callsBefore = render_.stats().drawCalls;
  world_.scenes().PrepareAhead("next");
  for (size_t frame = 0; frame < WarmUpFrames(render_.settings()).frames().size(); ++frame) {
    world_.RunFrame(0.0f);
    const Image warmed = render_.ReadPixels();
    ASSERT_EQ(warmed.rgba, before.rgba) << "after warm-up frame " << frame;
    ASSERT_EQ(render_.stats().drawCalls, callsBefore) << "the warm-up's own calls are not the frame's";
  }
}

TEST_F(RenderSceneTest, APropertyBlockFillsPartOfTheRingAndParticlesShow) {
  Object& cameraObject = world_.CreateObject("top");
  cameraObject.transform().SetPosition({0, 10, 0});
  cameraObject.transform().LookAt({0, 0, 0}, {0, 0, 1});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 1.0f;
  camera.clearColor = Color::Black();

  auto ringMaterial = std::make_shared<Material>(Color{0.2f, 0.9f, 0.3f, 1}, ShaderKind::Ring);
  MeshRenderer& ring = world_.CreateObject("ring").AddComponent<MeshRenderer>();
  ring.mesh = MeshLibrary::Get("disc");
  ring.SetMaterial(ringMaterial);
  MaterialPropertyBlock block;
  block.SetFloat("_FillAmount", 0.3f);
  ring.SetPropertyBlock(block);

  Object& sparkObject = world_.CreateObject("spark");
  sparkObject.transform().SetPosition({0, 1, 0});
  ParticleSystem& spark = sparkObject.AddComponent<ParticleSystem>();
  spark.playOnAwake = false;
  spark.startSpeed = {0.0f, 0.0f};
  spark.shapeRadius = 0.0f;
  spark.startSize = {0.2f, 0.2f};
  spark.startColor = Color{1, 0, 0, 1};
  spark.Emit(1);

  world_.RunFrame(1.0f / 30.0f);
  Image frame = render_.ReadPixels();
  // From above, +x is right and +z is up on the screen; the ring fills clockwise from the top.
  const auto at = [&](glm::vec3 world) { return PixelAt(frame, camera.WorldToScreenPoint(world)); };
  const float r = 0.43f;  // between the ring's inner and outer edge
  ExpectColour(at({r * 0.7071f, 0, r * 0.7071f}), ringMaterial->color(), "filled, an eighth of a turn");
  ExpectColour(at({0, 0, -r}), Color::Black(), "unfilled, half a turn");
  ExpectColour(at({-r, 0, 0}), Color::Black(), "unfilled, three quarters");
  ExpectColour(at({0, 0, 0}), Color{1, 0, 0, 1}, "the particle in the middle");
}

}  // namespace
}  // namespace engine
