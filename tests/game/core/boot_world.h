#pragma once
// A headless world with what the boot scene keeps across loads: the store in a
// fresh data folder, "MainCode" (DataCode and MainCode) and "ConnectionCode", and
// a level endpoint that is a folder of documents this fixture writes. Transfers run in
// lockstep: each outcome arrives in the frame that first asks, so runs are repeatable.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/http_request.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "game/core/dont_destroy_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/connection_code.h"
#include "game/leveldata/data_code.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/game/leveldata/complete_document.h"

namespace washday::test {

class BootWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  BootWorld() {
    engine::HttpRequest::SetLockstep(true);
    engine::SetPersistentDataPath(folder.path());
    engine::AppSettings() = engine::Settings();
    engine::AppSettings().Set("level.endpoint", "file://" + (folder / "levels").string());
    store.emplace(engine::KvStore::FileIn(folder.path()));
    storeSystem.emplace(*store);
    world.AddSystem(*storeSystem);
    engine::Object& mainObject = world.CreateObject("MainCode");
    mainObject.AddComponent<DontDestroyCode>();
    data = &mainObject.AddComponent<DataCode>();
    main = &mainObject.AddComponent<MainCode>();
    main->dataCode = data;
    engine::Object& connectionObject = world.CreateObject("ConnectionCode");
    connectionObject.AddComponent<DontDestroyCode>();
    connection = &connectionObject.AddComponent<ConnectionCode>();
    connection->dataCode = data;
    connection->mainCode = main;
  }
  ~BootWorld() override {
    world.SendApplicationQuit();
    engine::AppSettings() = engine::Settings();
    engine::HttpRequest::SetLockstep(false);
  }

  // Writes the text as the document of a config name below the endpoint.
  void WriteDocumentText(const std::string& configName, const std::string& text) {
    const auto file = folder / "levels/gleamfolk" / ("data_v6_" + configName + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::trunc) << text;
  }
  void WriteDocument(const std::string& configName, const nlohmann::json& document) {
    WriteDocumentText(configName, document.dump());
  }

  void Frame() { world.RunFrame(kFrame); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Runs frames until done() holds; false when it still does not after the limit.
  bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }
  // Starts a download and waits for its outcome.
  int RunDownload() {
    connection->connectionDataTable();
    FramesUntil([this] { return connection->connection_status != ConnectionCode::CONNECTION_START; });
    return connection->connection_status;
  }

  engine::test::TempFolder folder;
  std::optional<engine::KvStore> store;
  std::optional<engine::KvStoreSystem> storeSystem;
  engine::World world;
  DataCode* data = nullptr;
  MainCode* main = nullptr;
  ConnectionCode* connection = nullptr;
};

}  // namespace washday::test
