/*
 * Checks the list of small frames that WarmUpFrames prepares, as data and without a GPU. Each
 * frame holds at most one mesh batch, so the tests gather what they find across all frames in sets
 * and compare the sets at the end. The first test covers meshes and their shadows, the second
 * particles, world labels and the overlay.
 */
#include "engine/render/warm_up_frames.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace engine {
namespace {

// True when there is a picture and neither side is a power of two. For 6, 6 & 5 is 4, so it is
// odd-sized; for 8, 8 & 7 is 0, so it isn't. A null picture gives false, which lets callers use
// the result as "has a picture".
bool OddSized(const std::shared_ptr<const Image>& picture) {
  const auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
  return picture && !powerOfTwo(picture->width) && !powerOfTwo(picture->height);
}

class WarmUpFramesTest : public ::testing::Test {
 protected:
  WarmUpFramesTest() : warmUp_(Settings()) {}
  static RenderSettings Settings() {
    RenderSettings settings;
    settings.shadowMapSize = 512;
    return settings;
  }
  WarmUpFrames warmUp_;
};

TEST_F(WarmUpFramesTest, TakeEveryShaderOpaqueAndTransparentPlainAndWithAnOddSizedPictureAfterAShadow) {
  std::set<std::tuple<ShaderKind, bool, bool>> kinds;
  for (const RenderFrame& frame : warmUp_.frames()) {
    EXPECT_EQ(frame.settings.shadowMapSize, 512) << "the shadow map keeps the size the scenes use";
    EXPECT_EQ(frame.size, glm::ivec2(1, 1));
    ASSERT_EQ(frame.cameras.size(), 1u);
    const DrawBatches& draws = frame.cameras.front().draws;
    EXPECT_LE(draws.batches.size(), 1u) << "one combination a frame";
    // A frame may have no mesh batch, so the shadow checks sit inside the loop and apply just to
    // frames that draw a mesh.
    for (const DrawBatch& batch : draws.batches) {
      ASSERT_NE(batch.mesh, nullptr);
      ASSERT_NE(batch.material, nullptr);
      EXPECT_LE(batch.firstInstance + batch.instanceCount, draws.instances.size());
      EXPECT_EQ(draws.looks.size(), draws.instances.size());
      EXPECT_TRUE(frame.light.shadows);
      ASSERT_EQ(frame.shadowCasters.batches.size(), 1u);
      EXPECT_EQ(frame.shadowCasters.batches.front().material, nullptr);
      const std::shared_ptr<const Image>& picture = batch.material->texture();
      EXPECT_TRUE(!picture || OddSized(picture)) << "untextured draws already stand for the 1 x 1 size";
      kinds.insert({batch.material->shader(), batch.material->transparent(), picture != nullptr});
    }
  }
  // Three shaders with and without a picture make 6, the decal without one makes 7, and opaque and
  // transparent double that to 14.
  EXPECT_EQ(kinds.size(), 2u * (3u * 2u + 1u)) << "decals read no picture";
}

TEST_F(WarmUpFramesTest, TakeParticlesWorldLabelsAndTheOverlayPlainAndWithAPicture) {
  std::set<bool> particles;
  const DrawList2D* overlay = nullptr;
  const WorldDrawList* labels = nullptr;
  for (const RenderFrame& frame : warmUp_.frames()) {
    for (const ParticleBatch& batch : frame.particleBatches) {
      // Batches index into the frame's shared particle list, so the range must end within it.
      ASSERT_LE(batch.first + batch.count, frame.particles.size());
      particles.insert(batch.material && OddSized(batch.material->texture()));
    }
    if (frame.overlay) overlay = frame.overlay;
    if (frame.worldOverlay) labels = frame.worldOverlay;
  }
  EXPECT_EQ(particles, std::set<bool>({false, true}));
  ASSERT_NE(overlay, nullptr);
  std::set<std::tuple<bool, bool>> overlayKinds;
  for (const DrawCommand2D& command : overlay->commands) {
    // A clip width above zero marks a clipped command.
    overlayKinds.insert({OddSized(command.texture), command.clip.z > 0.0f});
    EXPECT_LE(command.firstIndex + command.indexCount, overlay->indices.size());
  }
  // Plain, pictured, and pictured with a clip are required; a plain clipped command is allowed but
  // not asked for.
  EXPECT_TRUE(overlayKinds.contains({false, false}) && overlayKinds.contains({true, false}) &&
              overlayKinds.contains({true, true}));
  ASSERT_NE(labels, nullptr);
  std::set<bool> labelPictures;
  for (const DrawCommand3D& command : labels->commands) labelPictures.insert(OddSized(command.texture));
  EXPECT_EQ(labelPictures, std::set<bool>({false, true}));
}

}  // namespace
}  // namespace engine
