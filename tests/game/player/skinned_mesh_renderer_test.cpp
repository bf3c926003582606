// The drawn skinned mesh follows its bones every frame.
#include "game/player/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"

namespace washday::test {
namespace {

TEST(SkinnedMeshRendererTest, TheDrawnMeshFollowsTheBonesFromTheNextFrame) {
  engine::World world;
  const size_t batch = world.BeginAwakeBatch();
  engine::Object& body = world.CreateObject("Body");
  engine::Object& lower = world.CreateObject("Lower", &body);
  engine::Object& upper = world.CreateObject("Upper", &body);
  upper.transform().SetLocalPosition({0, 1, 0});
  auto& renderer = body.AddComponent<engine::MeshRenderer>();
  auto& skin = body.AddComponent<SkinnedMeshRenderer>();
  skin.mesh = engine::MeshLibrary::Get("capsule");
  skin.size = {0.5f, 0.5f, 0.5f};
  skin.center = {0, 0.5f, 0};
  skin.bones = {lower, upper};
  world.EndAwakeBatch(batch);
  ASSERT_NE(renderer.mesh, nullptr);
  const auto top = [&renderer] {
    float y = -1e9f;
    for (const glm::vec3& p : renderer.mesh->positions) y = std::max(y, p.y);
    return y;
  };
  EXPECT_NEAR(top(), 1.0f, 1e-4f) << "the capsule scaled to half and raised by half";
  const uint64_t version = renderer.mesh->version;
  upper.transform().SetLocalPosition({0, 2, 0});
  world.RunFrame(1.0f / 30.0f);
  EXPECT_GT(renderer.mesh->version, version);
  EXPECT_NEAR(top(), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace washday::test
