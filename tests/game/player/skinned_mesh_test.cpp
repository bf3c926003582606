// The skinned mesh: weights by nearness to the bones, baked poses, and the collider
// that is re-baked at its interval.
#include "game/player/skinned_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_library.h"
#include "game/player/create_skined_mesh_collider_code.h"
#include "game/player/skinned_mesh_renderer.h"

namespace washday::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A bone pose that only moves, without turning or scaling, so expected positions can be worked out
// by hand.
glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }

// A column of three vertices: at the lower bone, half-way, and at the upper bone.
engine::MeshData Column() {
  // The normals point along +x, across the column, so a turn about y is visible in them. The
  // single triangle has no area, which does not matter here: the tests look at vertices and at
  // copied indices.
  engine::MeshData mesh;
  mesh.positions = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
  mesh.normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
  mesh.uvs = {{0, 0}, {0, 0.5f}, {0, 1}};
  mesh.indices = {0, 1, 2};
  return mesh;
}

TEST(SkinnedMeshTest, EachVertexBlendsTheMovesOfItsTwoNearestBones) {
  // Binding records the rest poses; baking applies how far the bones have moved from them. The
  // upper bone goes 1 along x. The middle vertex is 1 away from both bones, so it takes half of
  // each move: 0.5 * 0 + 0.5 * 1 = 0.5. The end vertices sit on a bone and follow that one alone.
  const SkinnedMesh skinned = SkinnedMesh::Bind(Column(), {At({0, 0, 0}), At({0, 2, 0})});
  engine::MeshData baked;
  skinned.Bake({At({0, 0, 0}), At({1, 2, 0})}, false, baked);
  EXPECT_LT(glm::distance(baked.positions[0], glm::vec3(0, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(baked.positions[1], glm::vec3(0.5f, 1, 0)), 1e-5f);
  EXPECT_LT(glm::distance(baked.positions[2], glm::vec3(1, 2, 0)), 1e-5f);
  EXPECT_EQ(baked.indices, Column().indices);
  EXPECT_TRUE(baked.uvs.empty());
}

TEST(SkinnedMeshTest, TurningABoneTurnsTheNormalsOfItsVertices) {
  const SkinnedMesh skinned = SkinnedMesh::Bind(Column(), {At({0, 2, 0})});
  engine::MeshData baked;
  // The turn is applied after the translation in this product, so it goes about the bone's own
  // position, not the origin. A quarter turn about y takes +x to -z, the normal expected below.
  const glm::mat4 turned = glm::rotate(At({0, 2, 0}), glm::radians(90.0f), glm::vec3(0, 1, 0));
  skinned.Bake({turned}, true, baked);
  EXPECT_LT(glm::distance(baked.normals[0], glm::vec3(0, 0, -1)), 1e-5f);
  EXPECT_LT(glm::distance(baked.positions[2], glm::vec3(0, 2, 0)), 1e-5f) << "a vertex on the bone stays";
  EXPECT_EQ(baked.uvs, Column().uvs);
}

TEST(SkinnedMeshTest, MissingPosesAndMissingBonesLeaveTheMeshAsBound) {
  engine::MeshData baked;
  // Two bones were bound but no poses are given; the second case is the reverse, a pose without
  // bones. Neither may index past the end or move a vertex: the shift by 5 must have no effect.
  SkinnedMesh::Bind(Column(), {At({0, 0, 0}), At({0, 2, 0})}).Bake({}, false, baked);
  EXPECT_EQ(baked.positions, Column().positions);
  SkinnedMesh::Bind(Column(), {}).Bake({At({5, 0, 0})}, false, baked);
  EXPECT_EQ(baked.positions, Column().positions);
}

// A capsule skinned to two bone objects, with a mesh collider baked from it. (The drawn
// mesh is tested apart: this file cannot see the renderer and the collider together.)
class SkinnedColliderTest : public ::testing::Test {
 protected:
  // The bones, their positions and the bake settings are in place before the batch ends, so the
  // skin wakes with the upper bone at height 1 as its rest pose.
  SkinnedColliderTest() {
    const size_t batch = world.BeginAwakeBatch();
    engine::Object& body = world.CreateObject("Body");
    lower = &world.CreateObject("Lower", &body);
    upper = &world.CreateObject("Upper", &body);
    upper->transform().SetLocalPosition({0, 1, 0});
    skin = &body.AddComponent<SkinnedMeshRenderer>();
    skin->mesh = engine::MeshLibrary::Get("capsule");
    skin->bones = {*lower, *upper};
    collider = &body.AddComponent<engine::MeshCollider>();
    baker = &body.AddComponent<CreateSkinedMeshColliderCode>();
    baker->autoBake = true;
    baker->interval = 0.1f;
    world.EndAwakeBatch(batch);
  }
  float TopOf(const engine::MeshData& mesh) const {
    // An empty mesh gives -1e9, which fails the height checks instead of passing as a plausible
    // top.
    float top = -1e9f;
    for (const glm::vec3& p : mesh.positions) top = std::max(top, p.y);
    return top;
  }

  engine::World world;
  engine::Object* lower = nullptr;
  engine::Object* upper = nullptr;
  SkinnedMeshRenderer* skin = nullptr;
  engine::MeshCollider* collider = nullptr;
  CreateSkinedMeshColliderCode* baker = nullptr;
};

TEST_F(SkinnedColliderTest, BakesOnTheFirstFrameThenEveryInterval) {
  world.RunFrame(kFrame);
  // Kept to compare with later: a bake gives the collider a different mesh, so an unchanged
  // pointer means that no bake took place.
  const auto first = collider->mesh();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(TopOf(*first), 1.0f, 1e-4f);
  upper->transform().SetLocalPosition({0, 1.5f, 0});
  // Two frames after the first bake only 0.067 s have passed. The third lands on 0.1 s, where
  // rounding decides, so the change is checked after the fourth, at 0.133 s. The bone rose by 0.5
  // and the top follows it fully, from 1 to 1.5.
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_EQ(collider->mesh(), first) << "not yet: the interval is 0.1 s";
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  ASSERT_NE(collider->mesh(), first);
  EXPECT_NEAR(TopOf(*collider->mesh()), 1.5f, 1e-4f);
  EXPECT_TRUE(collider->mesh()->uvs.empty());
}

TEST_F(SkinnedColliderTest, OnDemandBakesCopyTheTextureCoordinatesWhenAsked) {
  // Switched off after waking but before the first frame, so the automatic bake must test the flag
  // while running. The collider then has no mesh until BakeMesh is called.
  baker->autoBake = false;
  world.RunFrame(kFrame);
  EXPECT_EQ(collider->mesh(), nullptr);
  // Read at the time of the bake; the automatic bakes above leave the coordinates out.
  baker->use_uv = true;
  baker->BakeMesh();
  ASSERT_NE(collider->mesh(), nullptr);
  EXPECT_EQ(collider->mesh()->uvs.size(), collider->mesh()->positions.size());
}

}  // namespace
}  // namespace washday::test
