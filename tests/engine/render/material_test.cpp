/*
 * Checks how renderers use materials and how materials are read from JSON. The first tests build
 * everything in memory: a property block laid over a shared material, the link between the colour
 * and its property, and the renderer's material slots. The file tests share a fixture that points
 * the process-wide asset cache at a scratch folder, write their inputs there and parse JSON under
 * a fixed load location, so that a failure can be checked for the place it names.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/render/material_codec.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_file.h"
#include "tests/engine/render/scratch_folder.h"

namespace engine {
namespace {

TEST(MaterialPropertyBlock, OverridesTheMaterialForOneRendererOnly) {
  World world;
  auto ring = std::make_shared<Material>(Color::White(), ShaderKind::Ring);
  ring->SetFloat("_FillAmount", 1.0f);
  ring->SetColor("_BackColor", Color{0, 0, 0, 0.5f});
  MeshRenderer& first = world.CreateObject("a").AddComponent<MeshRenderer>();
  MeshRenderer& second = world.CreateObject("b").AddComponent<MeshRenderer>();
  first.SetMaterial(ring);
  second.SetMaterial(ring);

  MaterialPropertyBlock block;
  block.SetFloat("_FillAmount", 0.25f);
  first.SetPropertyBlock(block);
  // A float property is found as a vector with the number in x. Both renderers hold the same ring
  // material, so 0.25 against 1 shows that the block wins for its own renderer and leaves the
  // material unchanged.
  EXPECT_EQ(FindProperty(*ring, first.propertyBlock(), "_FillAmount")->x, 0.25f);
  EXPECT_EQ(FindProperty(*ring, second.propertyBlock(), "_FillAmount")->x, 1.0f);
  // What the block does not set still comes from the material; what neither sets is absent.
  EXPECT_EQ(FindProperty(*ring, first.propertyBlock(), "_BackColor")->w, 0.5f);
  EXPECT_FALSE(FindProperty(*ring, first.propertyBlock(), "_Missing"));

  // The renderer keeps its own copy: changing the block afterwards changes nothing.
  block.SetFloat("_FillAmount", 0.75f);
  EXPECT_EQ(FindProperty(*ring, first.propertyBlock(), "_FillAmount")->x, 0.25f);
  MaterialPropertyBlock read;
  first.GetPropertyBlock(read);
  EXPECT_EQ(read.GetFloat("_FillAmount"), 0.25f);

  // An empty block counts as no block: the renderer then reports null, not a pointer to an empty
  // one. The block called read still holds 0.25 from above, so its being empty afterwards shows
  // that GetPropertyBlock replaces old contents.
  first.SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_EQ(first.propertyBlock(), nullptr);
  first.GetPropertyBlock(read);
  EXPECT_TRUE(read.empty());
}

TEST(Material, ColourIsThePropertyColor) {
  Material material(Color{0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(material.GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 1}));
  // The constructor, SetColor and color() work on one value under the name "_Color", so a write by
  // property name must show in color() too.
  material.SetColor("_Color", Color::Black());
  EXPECT_EQ(material.color(), Color::Black());
}

TEST(MeshRenderer, SettingASlotKeepsTheOthers) {
  World world;
  MeshRenderer& renderer = world.CreateObject("r").AddComponent<MeshRenderer>();
  auto a = std::make_shared<Material>(), b = std::make_shared<Material>(), c = std::make_shared<Material>();
  renderer.materials = {a, b};
  // Without an index SetMaterial replaces slot 0 and leaves b in slot 1.
  renderer.SetMaterial(c);
  EXPECT_EQ(renderer.materials, (std::vector<std::shared_ptr<Material>>{c, b}));
  // Index 3 lies past the two existing slots, so the list grows to four; slot 0 must still hold c.
  renderer.SetMaterial(a, 3);
  EXPECT_EQ(renderer.materials.size(), 4u);
  EXPECT_EQ(renderer.material(), c);
}

// Material files and textures in a folder of this process's own, emptied after each test.
class MaterialFileTest : public ::testing::Test {
 protected:
  // The cache is one instance for the process. Clearing it before the new root is set keeps a
  // material or texture read by an earlier test from being returned under the same relative path.
  void SetUp() override {
    std::filesystem::create_directories(root_ / "materials");
    std::filesystem::create_directories(root_ / "textures");
    AssetCache::Instance().Clear();
    AssetCache::Instance().SetRoot(root_);
  }
  void TearDown() override { AssetCache::Instance().Clear(); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
  std::shared_ptr<Material> Parse(const std::string& text) {
    return FieldCodec<std::shared_ptr<Material>>::Parse(
        Json::parse(text), LoadLocation{"scenes/day1.json", "Bush", "MeshRenderer", "materials"});
  }
  // Returns the message of the LoadError, or an empty string when parsing succeeds. Text that
  // wrongly parses therefore fails the searches in the caller, since nothing is found in an empty
  // string.
  std::string ErrorOf(const std::string& text) {
    try {
      Parse(text);
    } catch (const LoadError& e) {
      return e.what();
    }
    return "";
  }

  // Has to stay declared before root_, which refers to a path inside it: members are initialised
  // in the order of their declaration.
  test::ScratchFolder folder_{"material_files"};
  const std::filesystem::path& root_ = folder_.path();
};

TEST_F(MaterialFileTest, InlineMaterialsReadEveryKey) {
  Image checker(2, 2);
  checker.Pixel(1, 0)[0] = 255;
  ASSERT_TRUE(WritePng(checker, root_ / "textures/checker.png"));
  const auto material =
      Parse(R"({"color": "#FF8000", "shader": "ring", "transparent": true, "texture": "textures/checker.png",
      "properties": {"_FillAmount": 0.5, "_BackColor": "#00000080", "_Offset": [1, 2]}})");
  EXPECT_EQ(material->shader(), ShaderKind::Ring);
  EXPECT_TRUE(material->transparent());
  // Two hex digits give a byte: 80 is 128, and 128 / 255 is about 0.502, far enough from 0.5 for
  // the tolerance to tell them apart.
  EXPECT_NEAR(material->color().g, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(material->GetFloat("_FillAmount"), 0.5f);
  EXPECT_NEAR(material->GetColor("_BackColor").a, 128.0f / 255.0f, 1e-6f);
  // A shorter array fills the vector from the front and leaves the rest zero.
  EXPECT_EQ(material->GetVector("_Offset"), glm::vec4(1, 2, 0, 0));
  ASSERT_NE(material->texture(), nullptr);
  EXPECT_EQ(material->texture()->width, 2);
  EXPECT_EQ(material->texture()->rgba, checker.rgba);
}

TEST_F(MaterialFileTest, AMaterialFileIsReadOnceAndShared) {
  Write("materials/dirt_green.json", R"({"color": "#30A040"})");
  const auto first = Parse(R"("materials/dirt_green.json")");
  const auto second = Parse(R"("materials/dirt_green.json")");
  // Compares the pointers, not the contents: the second parse must return the very object the
  // first one made.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->name(), "materials/dirt_green.json");
  // Shared means one edit shows wherever the material is used.
  first->SetColor(Color::Black());
  EXPECT_EQ(second->color(), Color::Black());
}

TEST_F(MaterialFileTest, ProblemsNameTheFileAndWhatIsWrong) {
  Write("materials/broken.json", "{\"color\": ");
  Write("textures/broken.png", "not a png");
  Write("materials/bad_shader.json", R"({"shader": "toon"})");
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"colour": "#FFFFFF"})", "\"colour\" is no material key"},
      {R"({"shader": "toon"})", "\"toon\" is no shader"},
      {R"({"properties": {"_A": true}})", "property \"_A\" is no number"},
      {R"({"texture": "textures/none.png"})", "texture \"textures/none.png\" cannot be read"},
      {R"({"texture": "textures/broken.png"})", "is not a PNG image"},
      {R"("materials/none.json")", "materials/none.json: the material file cannot be read"},
      {R"("materials/broken.json")", "not valid JSON"},
      {R"("materials/bad_shader.json")", "materials/bad_shader.json: \"toon\" is no shader"},
      {R"("../outside.json")", "may not leave the assets folder"},
      {"12", "expected a material object"},
  };
  // Each message must name the scene and the object that asked for the material, even when the
  // fault lies inside a material file; the bad_shader row expects that file's name as well.
  for (const auto& c : cases) {
    const std::string error = ErrorOf(c.text);
    EXPECT_NE(error.find("scenes/day1.json: object \"Bush\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
}

}  // namespace
}  // namespace engine
