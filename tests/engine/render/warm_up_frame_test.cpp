/*
 * Checks the single frame that WarmUpFrame builds from the render settings, as plain data without
 * drawing it. The test walks the camera's batches and gathers each mix of shader, transparency and
 * texture in a set, so repeats don't count twice.
 */
#include "engine/render/warm_up_frame.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace engine {
namespace {

TEST(WarmUpFrame, TakesEveryShaderOpaqueAndTransparentWithAndWithoutAPictureAndCastsAShadow) {
  RenderSettings settings;
  settings.shadowMapSize = 512;
  const RenderFrame frame = WarmUpFrame(settings);
  EXPECT_EQ(frame.settings.shadowMapSize, 512) << "the shadow map keeps the size the scenes use";
  ASSERT_EQ(frame.cameras.size(), 1u);
  const DrawBatches& draws = frame.cameras.front().draws;
  std::set<std::tuple<ShaderKind, bool, bool>> kinds;
  for (const DrawBatch& batch : draws.batches) {
    ASSERT_NE(batch.mesh, nullptr);
    ASSERT_NE(batch.material, nullptr);
    // The same as first plus count being at most the instance count: a batch may end exactly at
    // the end.
    EXPECT_LT(batch.firstInstance + batch.instanceCount, draws.instances.size() + 1);
    kinds.insert({batch.material->shader(), batch.material->transparent(), batch.material->texture() != nullptr});
  }
  // Four shaders, each opaque and transparent, each with and without a texture: 16 mixes.
  EXPECT_EQ(kinds.size(), 4u * 2u * 2u);
  EXPECT_EQ(draws.looks.size(), draws.instances.size());
  EXPECT_TRUE(frame.light.shadows);
  EXPECT_FALSE(frame.shadowCasters.batches.empty());
  EXPECT_FALSE(frame.particleBatches.empty());
  EXPECT_EQ(frame.size, glm::ivec2(1, 1));
}

}  // namespace
}  // namespace engine
