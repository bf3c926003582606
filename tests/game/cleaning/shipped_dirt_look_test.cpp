// The shipped dirt draws in a handful of calls: every look a patch can take (its kind's,
// the gray one, the drawn colours from day 21) is a decal, and the patch templates use
// few blob shapes, so a day's dirt is one instanced call per shape whatever its kinds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/files.h"

namespace washday::test {
namespace {

constexpr size_t kDirtDrawCallBudget = 5;

nlohmann::json ReadAsset(const std::string& name) {
  const auto text = engine::ReadTextFile(std::string(WASHDAY_ASSETS_DIR "/") + name);
  EXPECT_TRUE(text) << name;
  return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
}

const nlohmann::json& ComponentOf(const nlohmann::json& scene, const std::string& object, const std::string& type) {
  for (const auto& o : scene["objects"]) {
    if (o["name"] != object) continue;
    for (const auto& component : o["components"]) {
      if (component["type"] == type) return component;
    }
  }
  ADD_FAILURE() << "no " << type << " on " << object;
  static const nlohmann::json none = nlohmann::json::object();
  return none;
}

TEST(ShippedDirtLook, EveryLookIsADecalAndTheTemplatesUseAtMostFiveShapes) {
  const nlohmann::json scene = ReadAsset("scenes/game.json");
  const nlohmann::json& game = ComponentOf(scene, "GameCode", "GameCode");
  std::set<std::string> looks{game["materialBushGray"].get<std::string>()};
  for (const auto& look : game["materialBushAnd"]) looks.insert(look.get<std::string>());
  for (const auto& look : ComponentOf(scene, "RandomMaterial", "RandomMaterialCode")["_materials"]) {
    looks.insert(look.get<std::string>());
  }
  std::set<std::string> meshes;
  for (const auto& name : game["prefabBush"]) {
    const nlohmann::json prefab = ReadAsset("prefabs/" + name.get<std::string>() + ".json");
    for (const auto& child : prefab["children"]) {
      if (child["name"] != "mesh") continue;
      const auto& renderer = child["components"][0];
      meshes.insert(renderer["mesh"].get<std::string>());
      for (const auto& look : renderer["materials"]) looks.insert(look.get<std::string>());
    }
  }
  for (const std::string& look : looks) EXPECT_EQ(ReadAsset(look)["shader"], "decal") << look;
  EXPECT_LE(meshes.size(), kDirtDrawCallBudget);
  EXPECT_EQ(ReadAsset("materials/dirt_gray.json")["properties"]["_Pattern"], 2);  // the hatched crust
}

}  // namespace
}  // namespace washday::test
