#include "engine/ui/world_text.h"

#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

class WorldLabel : public UiFixture {};

TEST_F(WorldLabel, QuadsLieInTheObjectsPlaneInsideItsBox) {
  Object& board = world.CreateObject("Board");
  board.transform().SetPosition({5.0f, 2.0f, -1.0f});
  board.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // the box's x axis now runs along -z
  WorldText& label = board.AddComponent<WorldText>();
  label.text = "+120";
  label.size = {4.0f, 1.0f};
  label.fontSize = 0.5f;
  Frame();
  const WorldDrawList& list = ui.worldDrawList();
  ASSERT_EQ(list.vertices.size(), 4u * 4u);
  for (const Vertex3D& v : list.vertices) {
    EXPECT_NEAR(v.position.x, 5.0f, 1e-4f);
    EXPECT_LE(std::abs(v.position.z + 1.0f), 2.0f);
    EXPECT_LE(std::abs(v.position.y - 2.0f), 0.5f);
  }
  // Centred: the first glyph starts as far left of the centre as the last one ends right of it.
  EXPECT_NEAR(list.vertices[0].position.z + list.vertices[13].position.z, -2.0f, 0.1f);
}

TEST_F(WorldLabel, HiddenOrEmptyLabelsAddNothing) {
  Object& board = world.CreateObject("Board");
  WorldText& label = board.AddComponent<WorldText>();
  Frame();
  EXPECT_TRUE(ui.worldDrawList().vertices.empty());
  label.text = "x";
  board.SetActive(false);
  Frame();
  EXPECT_TRUE(ui.worldDrawList().vertices.empty());
}

}  // namespace
}  // namespace engine::test
