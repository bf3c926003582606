// Props in the camera's line of sight to the character fade to see-through and come back
// solid, with their shared materials, once the character has walked clear of them.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "game/presentation/prop_fade_code.h"

namespace washday {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class PropFadeTest : public ::testing::Test {
 protected:
  PropFadeTest() {
    engine::Object& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 10, -8.5f});
    character = &world.CreateObject("MyselfInner");
    engine::Object& props = world.CreateObject("Props");
    tree = &Prop(props, "Tree", {0, 0, -2});   // just in front of the character, seen from the camera
    bench = &Prop(props, "Bench", {6, 0, 2});  // off to the side
    fade = &world.CreateObject("PropFade").AddComponent<PropFadeCode>();
  }
  // A prop of two boxes, 1 wide and 3 tall, sharing one material.
  engine::Object& Prop(engine::Object& props, const std::string& name, glm::vec3 at) {
    engine::Object& prop = world.CreateObject(name, &props);
    prop.transform().SetPosition(at);
    for (float y : {0.75f, 2.25f}) {
      engine::Object& part = world.CreateObject("Part", &prop);
      part.transform().SetLocalPosition({0, y, 0});
      part.transform().SetLocalScale({1, 1.5f, 1});
      auto& renderer = part.AddComponent<engine::MeshRenderer>();
      renderer.mesh = engine::MeshLibrary::Get("box");
      renderer.SetMaterial(shared);
    }
    return prop;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  static std::vector<engine::MeshRenderer*> Parts(const engine::Object& prop) {
    return prop.GetComponentsInChildren<engine::MeshRenderer>();
  }

  engine::World world;
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>(engine::Color{0.2f, 0.6f, 0.2f, 1});
  engine::Object* character = nullptr;
  engine::Object* tree = nullptr;
  engine::Object* bench = nullptr;
  PropFadeCode* fade = nullptr;
};

TEST_F(PropFadeTest, APropInTheWayFadesWhileOthersStaySolid) {
  Frames(3);
  EXPECT_LT(fade->Opacity(*tree), 1.0f) << "fading starts at once";
  EXPECT_GT(fade->Opacity(*tree), fade->fadedAlpha) << "and takes its time";
  Frames(10);
  EXPECT_FLOAT_EQ(fade->Opacity(*tree), fade->fadedAlpha);
  for (const engine::MeshRenderer* part : Parts(*tree)) {
    EXPECT_NE(part->material(), shared) << "a copy of its own";
    EXPECT_TRUE(part->material()->transparent());
    EXPECT_FLOAT_EQ(part->material()->color().a, fade->fadedAlpha);
    EXPECT_FLOAT_EQ(part->material()->color().g, 0.6f);
  }
  EXPECT_FLOAT_EQ(fade->Opacity(*bench), 1.0f);
  for (const engine::MeshRenderer* part : Parts(*bench)) EXPECT_EQ(part->material(), shared);
  EXPECT_FALSE(shared->transparent()) << "the shared material never changes";
  EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
}

TEST_F(PropFadeTest, APropComesBackSolidWithItsSharedMaterialOnceTheViewIsClear) {
  Frames(15);
  ASSERT_FLOAT_EQ(fade->Opacity(*tree), fade->fadedAlpha);
  character->transform().SetPosition({-5, 0, 0});  // the tree is out of the line of sight
  Frames(15);
  EXPECT_FLOAT_EQ(fade->Opacity(*tree), 1.0f);
  for (const engine::MeshRenderer* part : Parts(*tree)) EXPECT_EQ(part->material(), shared);
}

TEST_F(PropFadeTest, APropJustBehindTheCharacterStaysSolid) {
  tree->transform().SetPosition({0, 0, 0.4f});  // its box reaches around the character's body
  Frames(15);
  EXPECT_FLOAT_EQ(fade->Opacity(*tree), 1.0f);
}

TEST_F(PropFadeTest, TheNextDaysPropsAreFoundWhenTheDayIsReplaced) {
  Frames(15);
  world.Destroy(*world.Find("Props"));  // the day scene goes away with its props
  Frames(2);
  engine::Object& props = world.CreateObject("Props");
  engine::Object& shed = Prop(props, "Shed", {0, 0, -2});
  Frames(15);
  EXPECT_FLOAT_EQ(fade->Opacity(shed), fade->fadedAlpha);
}

}  // namespace
}  // namespace washday
