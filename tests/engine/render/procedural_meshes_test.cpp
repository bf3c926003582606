/*
 * Checks the meshes that the library makes by name. Three parameterised tests run over a table of
 * shapes and look at the vertex data, the winding of the triangles and the bounding box; the table
 * gives each shape's expected size and whether it can be tested for facing outward. The plain
 * tests after it cover the lookup itself: sharing, blob seeds and names that give nothing.
 */
#include "engine/render/mesh_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <set>
#include <string>

#include "engine/core/bounds.h"

namespace engine {
namespace {

struct Shape {
  const char* name;
  bool closedConvex;  // every face looks away from the centre
  glm::vec3 size;     // of the bounding box
};

class ProceduralMeshTest : public ::testing::TestWithParam<Shape> {
 protected:
  // Keeps the shared pointer in the fixture, so the returned reference stays valid for the whole
  // test. The name must be one the library knows, because the pointer is followed without a check.
  const MeshData& mesh() {
    mesh_ = MeshLibrary::Get(GetParam().name);
    return *mesh_;
  }
  std::shared_ptr<const MeshData> mesh_;
};

TEST_P(ProceduralMeshTest, HasOneNormalAndUvPerVertexAndIndicesInRange) {
  const MeshData& m = mesh();
  ASSERT_FALSE(m.positions.empty());
  EXPECT_EQ(m.normals.size(), m.positions.size());
  EXPECT_EQ(m.uvs.size(), m.positions.size());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (uint32_t index : m.indices) ASSERT_LT(index, m.positions.size());
  for (const glm::vec3& normal : m.normals) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
  for (const glm::vec2& uv : m.uvs) {
    EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << uv.x << "," << uv.y;
  }
}

TEST_P(ProceduralMeshTest, TrianglesFaceTheWayTheirNormalsPoint) {
  const MeshData& m = mesh();
  // The middle of the bounding box, not the mean of the vertices, which would shift towards parts
  // with more of them.
  const glm::vec3 center = [&] {
    Bounds bounds;
    for (const glm::vec3& p : m.positions) bounds.Encapsulate(p);
    return bounds.center();
  }();
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    // The cross product points to the side from which a, b, c run counter-clockwise, and its
    // length is twice the triangle's area, so a length near zero means a degenerate triangle.
    const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << i / 3 << " has no area";
    // Only the sign of the dot product matters, so the sum need not be normalised.
    const glm::vec3 vertexNormals = m.normals[a] + m.normals[b] + m.normals[c];
    EXPECT_GT(glm::dot(face, vertexNormals), 0.0f) << "triangle " << i / 3 << " is wound against its normals";
    // Catches what the check above lets through: a triangle whose winding and normals are both
    // turned inward still agrees with itself.
    if (GetParam().closedConvex) {
      const glm::vec3 centroid = (m.positions[a] + m.positions[b] + m.positions[c]) / 3.0f;
      EXPECT_GT(glm::dot(face, centroid - center), 0.0f) << "triangle " << i / 3 << " faces inward";
    }
  }
}

TEST_P(ProceduralMeshTest, HasTheDocumentedSize) {
  Bounds bounds;
  for (const glm::vec3& p : mesh().positions) bounds.Encapsulate(p);
  const glm::vec3 size = bounds.size();
  const glm::vec3 expected = GetParam().size;
  // Blobs are irregular: they only come near the documented size.
  const float tolerance = std::string(GetParam().name).starts_with("blob") ? 0.3f : 1e-4f;
  EXPECT_NEAR(size.x, expected.x, tolerance);
  // The height is held to the tight tolerance for blobs too; only their outline is irregular.
  EXPECT_NEAR(size.y, expected.y, 1e-4f);
  EXPECT_NEAR(size.z, expected.z, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ProceduralMeshTest,
                         ::testing::Values(Shape{"box", true, {1, 1, 1}}, Shape{"sphere", true, {1, 1, 1}},
                                           Shape{"cylinder", true, {1, 2, 1}}, Shape{"capsule", true, {1, 2, 1}},
                                           Shape{"cone", true, {1, 1, 1}}, Shape{"plane", false, {1, 0, 1}},
                                           Shape{"disc", false, {1, 0, 1}}, Shape{"blob", false, {0.8f, 0.07f, 0.8f}},
                                           Shape{"blob:3", false, {0.8f, 0.07f, 0.8f}}),
                         [](const auto& test) {
                           std::string name = test.param.name;
                           // Test names in GoogleTest may hold only letters, digits and
                           // underscores, so "blob:3" becomes "blob_3".
                           std::replace(name.begin(), name.end(), ':', '_');
                           return name;
                         });

TEST(MeshLibrary, SharesOneMeshPerName) {
  EXPECT_EQ(MeshLibrary::Get("box"), MeshLibrary::Get("box"));
  // A blob without a seed is seed 0, down to the same shared object.
  EXPECT_EQ(MeshLibrary::Get("blob"), MeshLibrary::Get("blob:0"));
  EXPECT_NE(MeshLibrary::Get("blob:1"), MeshLibrary::Get("blob:2"));
}

TEST(MeshLibrary, BlobSeedsGiveDifferentOutlines) {
  std::set<std::vector<float>> outlines;
  for (int seed = 0; seed < 8; ++seed) {
    const auto blob = MeshLibrary::Get("blob:" + std::to_string(seed));
    std::vector<float> outline;
    // Distance from the vertical axis, vertex by vertex; the set then drops outlines that are
    // exactly equal.
    for (const glm::vec3& p : blob->positions) outline.push_back(glm::length(glm::vec2(p.x, p.z)));
    outlines.insert(outline);
  }
  EXPECT_EQ(outlines.size(), 8u);
}

TEST(MeshLibrary, UnknownNamesGiveNoMesh) {
  // Names are case-sensitive, and a blob seed must be digits to the end, with no sign, and fit the
  // number type: the last one is beyond 32 bits.
  for (const char* name : {"", "cube", "Box", "blob:", "blob:x", "blob:-1", "blob:3x", "blob:99999999999"}) {
    EXPECT_EQ(MeshLibrary::Get(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace engine
