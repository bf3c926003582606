// The drawn skinned mesh follows its bones every frame in a run that draws; a run that
// draws nothing leaves it as it was, while colliders still bake the current pose.
#include "game/player/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"

namespace washday::test {
namespace {

struct SkinnedBody {
  engine::Object* upper;
  engine::MeshRenderer* renderer;
  SkinnedMeshRenderer* skin;
};

// A capsule scaled to half and raised by half, bent by a lower and an upper bone.
SkinnedBody MakeBody(engine::World& world) {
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
  return {&upper, &renderer, &skin};
}

float Top(const engine::MeshData& mesh) {
  float y = -1e9f;
  for (const glm::vec3& p : mesh.positions) y = std::max(y, p.y);
  return y;
}

TEST(SkinnedMeshRendererTest, TheDrawnMeshFollowsTheBonesFromTheNextFrameWhenFramesAreDrawn) {
  const struct {
    bool drawn;
    float drawnTop;  // after the upper bone rose by one
  } cases[] = {{true, 2.0f}, {false, 1.0f}};
  for (const auto& c : cases) {
    const engine::ScopedFrameDrawing drawing(c.drawn);
    engine::World world;
    const SkinnedBody body = MakeBody(world);
    ASSERT_NE(body.renderer->mesh, nullptr);
    EXPECT_NEAR(Top(*body.renderer->mesh), 1.0f, 1e-4f) << "bound as the bones stand";
    const uint64_t version = body.renderer->mesh->version;
    body.upper->transform().SetLocalPosition({0, 2, 0});
    world.RunFrame(1.0f / 30.0f);
    EXPECT_EQ(body.renderer->mesh->version > version, c.drawn) << "drawn " << c.drawn;
    EXPECT_NEAR(Top(*body.renderer->mesh), c.drawnTop, 1e-4f) << "drawn " << c.drawn;
    engine::MeshData baked;
    body.skin->BakeMesh(baked, false);
    EXPECT_NEAR(Top(baked), 2.0f, 1e-4f) << "colliders bake the current pose; drawn " << c.drawn;
  }
}

}  // namespace
}  // namespace washday::test
