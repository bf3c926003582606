#include "game/core/resource_code.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "game/ads/ga_code.h"
#include "game/core/boot_scene.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/connection_code.h"
#include "game/leveldata/data_code.h"

namespace washday {

void ResourceCode::Describe(engine::Fields<ResourceCode>& fields) {
  fields.Field("objectUIWindowConnectionError", &ResourceCode::objectUIWindowConnectionError)
      .Method("PushedButtonConnectionErrorClose", &ResourceCode::PushedButtonConnectionErrorClose);
}

void ResourceCode::Awake() {
  mainCode = BootScene::Find<MainCode>(world(), "MainCode");
  connectionCode = BootScene::Find<ConnectionCode>(world(), "ConnectionCode");
  if (!mainCode || !connectionCode) BootScene::LoadInstead(*this);
}

void ResourceCode::Start() {
  state = STATE_CONFIG_NAME;
  timer = WAIT_SECONDS;
  // Read during the wait; the day is known only once the document is in.
  if (mainCode && connectionCode) world().scenes().PrepareAhead("game");
}

void ResourceCode::Update() {
  if (!mainCode || !connectionCode) return;  // on the way back to "main"
  if (timer != 0.0f) {
    timer = std::max(0.0f, timer - world().time().deltaTime);
    if (timer != 0.0f) return;  // the step runs in the frame its wait ends
  }
  while (RunStep()) {
  }
}

// The download's routine finishes after the frame's Updates: its outcome is taken here, in
// the same frame, so the game is entered in the frame the document arrived.
void ResourceCode::LateUpdate() {
  if (!mainCode || !connectionCode || timer != 0.0f || state != STATE_WAIT) return;
  while (RunStep()) {
  }
}

bool ResourceCode::RunStep() {
  switch (state) {
    case STATE_CONFIG_NAME:
      ReadConfigName();
      return true;
    case STATE_START:
      state = STATE_WAIT;
      connectionCode->connectionDataTable();
      return true;
    case STATE_WAIT:
      return TakeDownloadOutcome();
    case STATE_ENTER_GAME:
      EnterGame();
      return false;
    default:  // STATE_ERROR_SHOWN: the window's close button goes on from here
      return false;
  }
}

void ResourceCode::ReadConfigName() {
  GACode* ga = mainCode->gaCode.get();
  std::string name = ga ? ga->CheckIsRemoteConfigsReary() : "";
  if (name.empty()) {
    name = ConnectionCode::DEFAULT_CONFIG_NAME;  // the remote configuration was not ready in time
  } else {
    ga->CallSetCustomDimension01(name);
  }
  mainCode->config_name = name;
  state = STATE_START;
}

bool ResourceCode::TakeDownloadOutcome() {
  const int status = connectionCode->connection_status;
  if (status == ConnectionCode::CONNECTION_ERROR) {
    engine::Log::Info("level document unavailable: showing the connection-error window");
    ShowErrorWindow(true);
    state = STATE_ERROR_SHOWN;
    connectionCode->connectionNull();
  } else if (status == ConnectionCode::CONNECTION_SUCCESS) {
    state = STATE_ENTER_GAME;
    connectionCode->connectionNull();
    return true;
  }
  return false;
}

void ResourceCode::EnterGame() {
  if (gameRequested_) return;
  gameRequested_ = true;
  MainCode& main = *mainCode;
  if (main.data_play_count == 0) {
    if (main.gaCode) main.gaCode->DLVersion(engine::Device::AppVersion());
    main.data_money = main.dataCode->FIRST_MONEY;
  }
  ++main.data_play_count;
  main.SaveData();
  engine::Log::Info("level document ready: loading \"game\"");
  GameCode::PrepareAhead(world(), main);  // the day is known now: read it while "game" is made
  world().scenes().LoadScene("game");
}

void ResourceCode::PushedButtonConnectionErrorClose() {
  ShowErrorWindow(false);
  state = STATE_START;
  timer = WAIT_SECONDS;
}

void ResourceCode::ShowErrorWindow(bool shown) {
  if (objectUIWindowConnectionError) objectUIWindowConnectionError->SetActive(shown);
}

}  // namespace washday
