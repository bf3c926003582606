#pragma once
// A headless day in the game scene with the shipped dirt, drop, money and energy
// templates, physics and tweens, a stick point at the origin, a player whose range
// stage picks it, the player's inner body, and the tank-full banner and debug label.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/data/asset_cache.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/resources.h"
#include "engine/render/material.h"
#include "game/app/register_components.h"
#include "game/player/myself_code.h"
#include "tests/game/cleaning/layout_file.h"
#include "tests/game/core/day_world.h"

namespace washday::test {

// The physics system outlives the world, whose colliders unregister as it goes.
struct PhysicsFirst {
  engine::PhysicsSystem physics;
};

// The column of a level table by its name.
inline int ColumnNamed(const LevelTable& table, const std::string& name) {
  for (int column = 0; column < table.columns(); ++column) {
    if (table.columnName(column) == name) return column;
  }
  ADD_FAILURE() << "no column " << name << " in " << table.name();
  return 0;
}

// The dirt templates the game scene names, one per kind.
inline std::vector<engine::PrefabRef> ShippedBushTemplates() {
  const auto text = engine::ReadTextFile(WASHDAY_ASSETS_DIR "/scenes/game.json");
  const auto scene = nlohmann::json::parse(*text);
  std::vector<engine::PrefabRef> templates;
  for (const auto& object : scene["objects"]) {
    if (object["name"] != "GameCode") continue;
    for (const auto& name : object["components"][0]["prefabBush"]) templates.push_back({name.get<std::string>()});
  }
  return templates;
}

class PlayWorld : protected PhysicsFirst, public DayWorld {
 protected:
  PlayWorld() {
    RegisterAllComponents();
    world.AddSystem(physics);
    engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    engine::Resources::Instance().SetRoot(assets());
    prepareGame = [this](GameCode& gameCode) { BuildPlay(gameCode); };
  }

  std::filesystem::path assets() const { return folder / "assets"; }

  void BuildPlay(GameCode& gameCode) {
    engine::World& w = gameCode.world();
    gameCode.prefabBush = ShippedBushTemplates();
    gameCode.materialBushGray = gray;
    for (auto& look : gameCode.materialBushAnd) look = coloured;
    gameCode.prefabDrop = {{"stations/Drop"}};
    gameCode.prefabMoney = {"stations/Money"};
    gameCode.prefabEnergy = {{"stations/Energy"}};
    engine::Object& stick = w.CreateObject("StickPoint");
    gameCode.objectMyselfStickPoint[0] = stick;
    engine::Object& myself = w.CreateObject("Myself");
    w.CreateObject("angle", &myself);
    gameCode.objectMyself = myself;
    myself.AddComponent<MyselfCode>();
    engine::Object& inner = w.CreateObject("MyselfInner");
    inner.transform().SetPosition({0.0f, 0.0f, -30.0f});  // far from everything until a test moves it
    gameCode.objectMyselfInner = inner;
    engine::Object& banner = w.CreateObject("FullBase");
    banner.AddComponent<engine::Animator>().controller = "ui_full_base";
    gameCode.objectUIFullBase = banner;
    gameCode.debugText = &w.CreateObject("DebugText").AddComponent<engine::UiText>();
    if (prepareDay) prepareDay(gameCode);
  }

  // Enters the game scene and hands the washer the first stick point.
  void EnterPlay() {
    EnterGame();
    MyselfCode& player = *world.Find("Myself")->GetComponent<MyselfCode>();
    player.active = false;  // nobody steers in these tests
    player.range_index = 0;
  }
  // Sets a cell of a level table by its column name.
  static void SetCell(LevelTable& table, int row, const std::string& column, const std::string& text) {
    table.Set(row, ColumnNamed(table, column), text);
  }
  void SetKind(int kind, int power, int weightThousandths) {
    SetCell(data->DATA_BUSHS_TABLE, kind, "PlayerPower", std::to_string(power));
    SetCell(data->DATA_BUSHS_TABLE, kind, "Weight", std::to_string(weightThousandths));
  }
  engine::Object& StickPoint() { return *world.Find("StickPoint"); }
  engine::Object& PlayerBody() { return *world.Find("MyselfInner"); }

  std::function<void(GameCode&)> prepareDay;
  std::shared_ptr<engine::Material> gray = std::make_shared<engine::Material>(engine::Color{0.7f, 0.7f, 0.7f, 1.0f});
  std::shared_ptr<engine::Material> coloured =
      std::make_shared<engine::Material>(engine::Color{0.5f, 0.3f, 0.1f, 1.0f});
  engine::Tweens tweens{world};
};

}  // namespace washday::test
