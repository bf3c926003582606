/*
 * Checks how render items are grouped into instanced draw batches, first from hand-made lists and
 * then from scenes. A batch names a mesh, a material and a range in a shared instance array, so
 * the tests read poses through firstInstance and instanceCount. The scene tests add renderers,
 * lights and cameras to a world and collect a frame, which also covers culling, lighting, shadow
 * casters and camera order.
 */
#include "engine/render/draw_batches.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_frame.h"
#include "engine/render/scene_lighting.h"

namespace engine {
namespace {

// The x offset ends up in the fourth column, so a test can tell which item an instance came from
// by reading [3].x.
glm::mat4 At(float x) { return glm::translate(glm::mat4(1.0f), {x, 0, 0}); }

// Holds two meshes and two materials for the tests to combine; grouping is checked by comparing
// their pointers.
class DrawBatchesTest : public ::testing::Test {
 protected:
  std::shared_ptr<const MeshData> box_ = MeshLibrary::Get("box");
  std::shared_ptr<const MeshData> blob_ = MeshLibrary::Get("blob");
  std::shared_ptr<Material> green_ = std::make_shared<Material>(Color{0, 1, 0, 1});
  std::shared_ptr<Material> red_ = std::make_shared<Material>(Color{1, 0, 0, 1});
};

// The five items interleave three mesh and material pairs. Batches must come in the order their
// pair first appears, and poses within a batch in item order: the blob and green pair sits at
// items 0 and 3, so its batch holds x = 0 and 3.
TEST_F(DrawBatchesTest, ItemsSharingMeshAndMaterialShareABatchWithTheirPosesInOrder) {
  const std::vector<RenderItem> items = {
      {blob_, green_, nullptr, At(0)}, {blob_, red_, nullptr, At(1)}, {box_, green_, nullptr, At(2)},
      {blob_, green_, nullptr, At(3)}, {blob_, red_, nullptr, At(4)},
  };
  const DrawBatches out = BuildDrawBatches(items);
  ASSERT_EQ(out.batches.size(), 3u);
  ASSERT_EQ(out.instances.size(), items.size());
  struct Expected {
    const MeshData* mesh;
    const Material* material;
    std::vector<float> xs;
  };
  const Expected expected[] = {
      {blob_.get(), green_.get(), {0, 3}}, {blob_.get(), red_.get(), {1, 4}}, {box_.get(), green_.get(), {2}}};
  for (size_t b = 0; b < 3; ++b) {
    const DrawBatch& batch = out.batches[b];
    EXPECT_EQ(batch.mesh.get(), expected[b].mesh);
    EXPECT_EQ(batch.material.get(), expected[b].material);
    // Asserted, because the loop below indexes the shared instances by this count.
    ASSERT_EQ(batch.instanceCount, expected[b].xs.size());
    for (size_t i = 0; i < expected[b].xs.size(); ++i) {
      // Instances of all batches lie in one array, so a pose is found by adding its place in the
      // batch to firstInstance.
      EXPECT_EQ(out.instances[batch.firstInstance + i][3].x, expected[b].xs[i]) << "batch " << b << " pose " << i;
    }
  }
}

// Items 0 and 3 have no block and share a batch although two others lie between them; each block
// gets a batch of its own even with the same mesh and material.
TEST_F(DrawBatchesTest, AnItemWithAPropertyBlockIsDrawnOnItsOwn) {
  // Items and batches hold plain pointers to these blocks, so the blocks must outlive both.
  MaterialPropertyBlock half, quarter;
  half.SetFloat("_FillAmount", 0.5f);
  quarter.SetFloat("_FillAmount", 0.25f);
  const std::vector<RenderItem> items = {{blob_, green_, nullptr, At(0)},
                                         {blob_, green_, &half, At(1)},
                                         {blob_, green_, &quarter, At(2)},
                                         {blob_, green_, nullptr, At(3)}};
  const DrawBatches out = BuildDrawBatches(items);
  ASSERT_EQ(out.batches.size(), 3u);
  EXPECT_EQ(out.batches[0].instanceCount, 2u);
  EXPECT_EQ(out.batches[0].block, nullptr);
  EXPECT_EQ(out.batches[1].block, &half);
  EXPECT_EQ(out.batches[2].block, &quarter);
}

// Glass comes first in the list but must be drawn after the opaque box, so order of first
// appearance holds only within each of the two groups.
TEST_F(DrawBatchesTest, TransparentBatchesComeAfterOpaqueOnes) {
  auto glass = std::make_shared<Material>(Color{1, 1, 1, 0.5f});
  glass->SetTransparent(true);
  const DrawBatches out =
      BuildDrawBatches({{box_, glass, nullptr, At(0)}, {box_, green_, nullptr, At(1)}, {box_, glass, nullptr, At(2)}});
  ASSERT_EQ(out.batches.size(), 2u);
  EXPECT_EQ(out.batches[0].material, green_);
  EXPECT_EQ(out.batches[1].material, glass);
  EXPECT_EQ(out.batches[1].instanceCount, 2u);
  // The second glass item stood at x = 2, so the poses moved along with their batch when it was
  // placed last.
  EXPECT_EQ(out.instances[out.batches[1].firstInstance + 1][3].x, 2.0f);
}

// Decals are grouped by mesh alone, because colour and pattern travel in a look stored beside each
// instance. Even the item with a property block joins the others: blobs 0, 1 and 3 make one batch
// of three, and the decal on the box makes another.
TEST_F(DrawBatchesTest, DecalsOfAnyLookShareABatchPerMeshAndCarryTheirLookPerInstance) {
  auto moss = std::make_shared<Material>(Color{0, 0.5f, 0, 1}, ShaderKind::Decal);
  auto oil = std::make_shared<Material>(Color{0.1f, 0.1f, 0.1f, 1}, ShaderKind::Decal);
  const glm::vec4 mossLook{0, 0.5f, 0, 1}, oilLook{0.1f, 0.1f, 0.1f, 0};
  MaterialPropertyBlock tinted;
  tinted.SetColor("_Color", Color{1, 0, 0, 1});
  std::vector<RenderItem> items = {{blob_, moss, nullptr, At(0)},
                                   {blob_, oil, nullptr, At(1)},
                                   {box_, moss, nullptr, At(2)},
                                   {blob_, oil, &tinted, At(3)},
                                   {blob_, green_, nullptr, At(4)}};
  // Looks are set by hand here, as these items do not come from renderers; when a frame is
  // collected they are worked out from the material and the override.
  items[0].look = mossLook;
  items[1].look = oilLook;
  items[3].look = {1, 0, 0, 0};
  const DrawBatches out = BuildDrawBatches(items);
  ASSERT_EQ(out.batches.size(), 3u);
  EXPECT_EQ(out.batches[0].mesh, blob_);
  EXPECT_EQ(out.batches[0].instanceCount, 3u);
  EXPECT_EQ(out.batches[0].block, nullptr);
  // Every instance has a look, the opaque one included, so looks and instances can share one
  // index.
  ASSERT_EQ(out.looks.size(), items.size());
  EXPECT_EQ(out.looks[0], mossLook);
  EXPECT_EQ(out.looks[1], oilLook);
  // Third in the array but fourth in the list: the box decal between them went to another batch,
  // and looks follow instance order, not item order.
  EXPECT_EQ(out.looks[2], glm::vec4(1, 0, 0, 0));
  EXPECT_EQ(out.batches[1].mesh, box_);
  EXPECT_EQ(out.batches[2].material, green_);
}

// The last field marks an item as a shadow caster. The two casting blobs share a batch despite
// their different materials, and the two items that do not cast leave no instance behind.
TEST_F(DrawBatchesTest, ShadowBatchesGroupCastersByMeshAlone) {
  const std::vector<RenderItem> items = {{blob_, green_, nullptr, At(0), true},
                                         {blob_, red_, nullptr, At(1), true},
                                         {box_, green_, nullptr, At(2), false},
                                         {blob_, red_, nullptr, At(3), false}};
  const DrawBatches out = BuildShadowBatches(items);
  ASSERT_EQ(out.batches.size(), 1u);
  EXPECT_EQ(out.batches[0].mesh, blob_);
  // Casters with different materials are mixed in this batch, so it names none.
  EXPECT_EQ(out.batches[0].material, nullptr);
  EXPECT_EQ(out.batches[0].instanceCount, 2u);
  EXPECT_EQ(out.instances.size(), 2u);
}

// The same grouping, gathered from a scene's renderers.
class RenderFrameTest : public DrawBatchesTest {
 protected:
  // Every scene test starts with this one camera, so a test that adds others has to count it too.
  void SetUp() override { world_.CreateObject("camera").AddComponent<Camera>(); }
  MeshRenderer& AddRenderer(const std::shared_ptr<const MeshData>& mesh,
                            std::vector<std::shared_ptr<Material>> materials) {
    // In front of the camera, which stands at the origin looking along +z.
    MeshRenderer& renderer = world_.CreateObject("r").AddComponent<MeshRenderer>();
    // The default spot for every renderer added this way; a renderer outside the view would be
    // culled and missing from the counts.
    renderer.transform().SetPosition({0, 0, 5});
    renderer.mesh = mesh;
    renderer.materials = std::move(materials);
    return renderer;
  }
  // The frame points into the scene's meshes, materials and blocks, so the tests read it before
  // changing the world.
  RenderFrame Collect() { return CollectRenderFrame(RenderSettings{}, {540, 960}, nullptr); }

  World world_;
};

TEST_F(RenderFrameTest, ThousandsOfPatchesOfAFewKindsMakeAFewBatches) {
  const std::shared_ptr<const MeshData> kinds[] = {MeshLibrary::Get("blob:0"), MeshLibrary::Get("blob:1"),
                                                   MeshLibrary::Get("blob:2"), MeshLibrary::Get("blob:3")};
  // Four shapes and a colour that turns red at every third index: since 4 and 3 share no factor,
  // the first 12 renderers already contain all 4 * 2 = 8 pairs, and the other 4084 must only add
  // instances.
  for (int i = 0; i < 4096; ++i) AddRenderer(kinds[i % 4], {i % 3 == 0 ? red_ : green_});
  const RenderFrame frame = Collect();
  const DrawBatches& draws = frame.cameras.front().draws;
  EXPECT_EQ(draws.batches.size(), 8u);
  EXPECT_EQ(draws.instances.size(), 4096u);
}

// The look is the colour's red, green and blue with the pattern number in the fourth place. The
// override replaces the colour but leaves the material's pattern of 2, and both renderers still
// share one batch.
TEST_F(RenderFrameTest, ADecalsLookIsItsColourAndPatternWithTheRenderersOverride) {
  auto crust = std::make_shared<Material>(Color{0.5f, 0.5f, 0.5f, 1}, ShaderKind::Decal);
  crust->SetFloat("_Pattern", 2.0f);
  AddRenderer(blob_, {crust});
  MaterialPropertyBlock red;
  red.SetColor("_Color", Color{1, 0, 0, 1});
  AddRenderer(blob_, {crust}).SetPropertyBlock(red);
  const RenderFrame frame = Collect();
  const DrawBatches& draws = frame.cameras.front().draws;
  ASSERT_EQ(draws.batches.size(), 1u);
  EXPECT_EQ(draws.looks[0], glm::vec4(0.5f, 0.5f, 0.5f, 2.0f));
  EXPECT_EQ(draws.looks[1], glm::vec4(1, 0, 0, 2.0f));
}

TEST_F(RenderFrameTest, ADayOfSixteenDecalKindsDrawsOneBatchPerShape) {
  const std::shared_ptr<const MeshData> shapes[] = {MeshLibrary::Get("blob:1"), MeshLibrary::Get("blob:2"),
                                                    MeshLibrary::Get("blob:3"), MeshLibrary::Get("blob:4")};
  std::vector<std::shared_ptr<Material>> kinds;
  for (int kind = 0; kind < 16; ++kind) {
    // The red part repeats after ten kinds, so kinds 0 and 10 have equal colours but remain
    // separate materials.
    kinds.push_back(
        std::make_shared<Material>(Color{0.1f * static_cast<float>(kind % 10), 0.5f, 0.2f, 1}, ShaderKind::Decal));
  }
  // The shape changes with every renderer and the kind after every four, so each run of 64
  // renderers pairs all 4 shapes with all 16 kinds. Grouping by material as well would give 64
  // batches instead of 4.
  for (int i = 0; i < 4096; ++i) AddRenderer(shapes[i % 4], {kinds[static_cast<size_t>(i / 4) % kinds.size()]});
  const RenderFrame frame = Collect();
  const DrawBatches& draws = frame.cameras.front().draws;
  EXPECT_EQ(draws.batches.size(), 4u);
  EXPECT_EQ(draws.instances.size(), 4096u);
}

// The SceneLighting is given no reference to the light, yet running a frame must write its values
// into it; the collected frame then takes its radiance from the light and its ambient from the
// SceneLighting.
TEST_F(RenderFrameTest, TheSceneIsLitByItsLightsAmbientAndASceneLightingTunesThatLight) {
  Light& light = world_.CreateObject("sun").AddComponent<Light>();
  Object& lightingObject = world_.CreateObject("lighting");
  SceneLighting& lighting = lightingObject.AddComponent<SceneLighting>();
  lighting.color = Color{1.0f, 0.9f, 0.8f, 1};
  lighting.intensity = 0.7f;
  lighting.ambientSky = Color{0.4f, 0.45f, 0.5f, 1};
  lighting.ambientGround = Color{0.3f, 0.3f, 0.32f, 1};
  world_.RunFrame(1.0f / 30.0f);  // its first frame applies it
  EXPECT_EQ(light.intensity, 0.7f);
  const RenderFrame frame = Collect();
  // Radiance is colour times intensity: 1.0 * 0.7 = 0.7 for red and 0.8 * 0.7 = 0.56 for blue.
  EXPECT_NEAR(frame.light.radiance.r, 0.7f, 1e-6f);
  EXPECT_NEAR(frame.light.radiance.b, 0.56f, 1e-6f);
  EXPECT_EQ(frame.light.ambientSky.g, 0.45f);
  EXPECT_EQ(frame.light.ambientGround.b, 0.32f);
}

// With no light in the scene the radiance is zero, and the ambient passed in with the settings is
// all that lights it.
TEST_F(RenderFrameTest, WithoutALightTheAmbientComesFromTheSettings) {
  RenderSettings settings;
  settings.ambientSky = Color{0.2f, 0.2f, 0.2f, 1};
  const RenderFrame frame = CollectRenderFrame(settings, {540, 960}, nullptr);
  EXPECT_EQ(frame.light.radiance, glm::vec3(0.0f));
  EXPECT_EQ(frame.light.ambientSky.r, 0.2f);
}

// Six renderers are added and only two draw. The first batch has a single instance although three
// renderers were given that box and green, because one is disabled and another's object is
// inactive.
TEST_F(RenderFrameTest, OnlyEnabledRenderersWithAMeshAndMaterialsDraw) {
  AddRenderer(box_, {green_});
  AddRenderer(box_, {green_}).SetEnabled(false);
  AddRenderer(box_, {green_}).object().SetActive(false);
  AddRenderer(nullptr, {green_});
  AddRenderer(box_, {});
  AddRenderer(box_, {nullptr, red_});  // an empty slot draws nothing, the next one does
  const RenderFrame frame = Collect();
  const DrawBatches& draws = frame.cameras.front().draws;
  ASSERT_EQ(draws.batches.size(), 2u);
  EXPECT_EQ(draws.batches[0].instanceCount, 1u);
  EXPECT_EQ(draws.batches[1].material, red_);
}

// The two cases at x = 40 share a centre and differ only in scale, so culling must weigh the size
// of the scaled mesh and not just its position.
TEST_F(RenderFrameTest, ACameraLeavesOutWhatLiesOutsideItsView) {
  const struct {
    glm::vec3 position;
    float scale;
    bool seen;
  } cases[] = {
      {{0, 0, 5}, 1, true},     {{0, 0, -5}, 1, false},    // behind
      {{40, 0, 5}, 1, false},   {{40, 0, 5}, 80, true},    // far to the side, unless big enough to reach in
      {{0, 0, 1500}, 1, false}, {{3.4f, 0, 10}, 1, true},  // beyond the far plane; just inside the edge
  };
  for (const auto& c : cases) {
    MeshRenderer& renderer = AddRenderer(box_, {green_});
    renderer.transform().SetPosition(c.position);
    renderer.transform().SetLocalScale(glm::vec3(c.scale));
    const RenderFrame frame = Collect();
    EXPECT_EQ(frame.cameras.front().draws.instances.size(), c.seen ? 1u : 0u) << c.position.x << "," << c.position.z;
    // Removed at once, so the next case counts only its own renderer.
    world_.DestroyNow(renderer.object());
  }
}

// Shadows are off on a new light, so the first frame gathers no casters. Turning them on gathers
// the box, and disabling the light drops both the casters and the radiance even though its shadows
// flag is still set.
TEST_F(RenderFrameTest, ShadowCastersAreGatheredOnlyWhenTheLightCastsShadows) {
  AddRenderer(box_, {green_});
  Light& light = world_.CreateObject("sun").AddComponent<Light>();
  EXPECT_TRUE(Collect().shadowCasters.batches.empty());
  light.shadows = true;
  EXPECT_EQ(Collect().shadowCasters.batches.size(), 1u);
  light.SetEnabled(false);
  const RenderFrame dark = Collect();
  EXPECT_TRUE(dark.shadowCasters.batches.empty());
  EXPECT_EQ(dark.light.radiance, glm::vec3(0.0f));
}

// The cameras are created with the fixture's first, then depth 5, then depth -1, so creation order
// would fail. The lowest depth must come first and the overlay last, with the fixture's camera
// between them.
TEST_F(RenderFrameTest, CamerasDrawFromTheLowestDepthUp) {
  Camera& overlayCamera = world_.CreateObject("ui").AddComponent<Camera>();
  overlayCamera.depth = 5;
  overlayCamera.clearFlags = CameraClearFlags::Depth;
  Camera& back = world_.CreateObject("back").AddComponent<Camera>();
  back.depth = -1;
  back.clearColor = Color{0.1f, 0.2f, 0.3f, 1};
  const RenderFrame frame = Collect();
  ASSERT_EQ(frame.cameras.size(), 3u);
  EXPECT_EQ(frame.cameras[0].clearColor, back.clearColor);
  EXPECT_EQ(frame.cameras[2].clearFlags, CameraClearFlags::Depth);
}

}  // namespace
}  // namespace engine
