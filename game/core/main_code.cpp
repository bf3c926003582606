#include "game/core/main_code.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/kv_store_system.h"
#include "game/ads/ga_code.h"
#include "game/core/game_code.h"
#include "game/ads/tenjin_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/device_vibration_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

std::filesystem::path BushFile() { return engine::PersistentDataPath().string() + MainCode::BUSH_FILE; }

// Sets every element of an array to zero.
template <class Array>
void Clear(Array& values) {
  values.fill(0);
}

}  // namespace

void MainCode::Describe(engine::Fields<MainCode>& fields) {
  fields.Field("dataCode", &MainCode::dataCode)
      .Field("utilityCode", &MainCode::utilityCode)
      .Field("gaCode", &MainCode::gaCode)
      .Field("tenjinCode", &MainCode::tenjinCode)
      .Field("soundCode", &MainCode::soundCode);
}

void MainCode::Awake() {
  engine::Time& time = world().time();
  time.timeScale = 1.0f;
  time.targetFrameRate = 30;
  time.vsync = true;
}

void MainCode::Start() {
  SetDefaults();
  LoadData();
  SaveData();
  LoadBushData();
  SaveBushData();
  if (soundCode) {
    soundCode->SetBGMVolume(data_volume);
    soundCode->SetSEVolume(data_volume);
  }
}

void MainCode::SetDefaults() {
  VisitSavedFields([](const std::string&, auto& value) { value = 0; });
  data_volume = 1.0f;
  data_bush_status.fill(0);
}

void MainCode::LoadData() {
  engine::KvStore& store = engine::KvStoreSystem::Store();
  if (store.GetInt("check") == 0) {
    engine::Log::Info("=== RESET DATA ===");
    store.SetInt("check", 1);
    ResetData(RESET_ALL);
    return;
  }
  engine::Log::Info("=== CONTINUE DATA ===");
  VisitSavedFields([&store](const std::string& key, auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) value = store.GetFloat(key);
    else value = store.GetInt(key);
  });
}

void MainCode::SaveData() {
  engine::Log::Info("=== SAVE DATA ===");
  engine::KvStore& store = engine::KvStoreSystem::Store();
  VisitSavedFields([&store](const std::string& key, auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) store.SetFloat(key, value);
    else store.SetInt(key, value);
  });
}

void MainCode::ResetData(int reset) {
  const bool all = reset == RESET_ALL;
  if (all) {
    data_day_index = data_lap_count = data_player_index = 0;
    data_power_level_index = data_range_level_index = data_capacity_level_index = 0;
    data_money = dataCode ? dataCode->FIRST_MONEY : 0;
  }
  data_day_first = data_sticked = 0;
  data_weight = 0.0f;
  data_boost_range = data_boost_speed = data_boost_capacity = data_boost_capacity2 = 0;
  Clear(data_get_energy);
  Clear(data_get_parts);
  Clear(data_parts);
  if (all) Clear(data_energy);
  Clear(data_carry);
  Clear(data_boost);
  Clear(data_put_energy);
  Clear(data_put_parts);
  Clear(data_dust_box_weight);
  data_mission_bush_percent = data_mission_energy0 = data_mission_energy1 = data_mission_energy2 = 0;
  data_mission_parts = data_option_bush_percent = data_complete = 0;
  if (all) {
    Clear(data_day_play_count);
    Clear(data_day_complete_count);
    data_tuto = 0;
    Clear(data_tuto_process);
  }
}

void MainCode::ResetPlayer() {
  data_day_index = data_player_index = 0;
  data_power_level_index = data_range_level_index = data_capacity_level_index = 0;
  std::fill(data_energy.begin(), data_energy.begin() + 8, 0);
}

void MainCode::LoadBushData() {
  const auto bytes = engine::ReadBinaryFile(BushFile());
  if (!bytes) return;  // absent on a fresh install: the block stays as it is
  const size_t count = std::min(bytes->size(), data_bush_status.size());
  std::copy_n(bytes->begin(), count, data_bush_status.begin());
  if (count < data_bush_status.size()) {
    engine::Log::Warning("bush-status file has " + std::to_string(bytes->size()) + " of " +
                         std::to_string(BUSH_MAX) + " bytes; the rest of the block keeps its values");
  }
}

void MainCode::SaveBushData() {
  const auto result = engine::WriteFileAtomic(BushFile(), std::span<const unsigned char>(data_bush_status));
  if (!result) engine::Log::Error("bush-status file not saved: " + result.error);
}

void MainCode::ResetBushData() { data_bush_status.fill(1); }

}  // namespace washday

namespace washday {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<MainCode>("MainCode");
  registry.Register<GameCode>("GameCode");
  registry.Register<DeviceVibrationCode>("DeviceVibrationCode");
}

}  // namespace washday
