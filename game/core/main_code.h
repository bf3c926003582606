#pragma once
// The player's progress for the whole run of the app: every saved field, its
// loading and saving in the key-value store, and the bush-status file.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "game/core/bush_status_record.h"
#include "game/leveldata/slots.h"

namespace washday {

class DataCode;
class GACode;
class SoundCode;
class TenjinCode;
class UtilityCode;

class MainCode : public engine::Component {
 public:
  static constexpr int RESET_DAY = 1000;
  static constexpr int RESET_ALL = 2000;
  static constexpr int MACHINE_MAX = 16;
  static constexpr int STATION_MAX = 8;
  static constexpr int DAY_MAX = 40;
  static constexpr int BUSH_MAX = SLOT_COUNT;
  static constexpr const char* BUSH_FILE = "/save_bush_data.bytes";

  // References wired in the boot scene.
  engine::Ref<DataCode> dataCode;
  engine::Ref<UtilityCode> utilityCode;
  engine::Ref<GACode> gaCode;
  engine::Ref<TenjinCode> tenjinCode;
  engine::Ref<SoundCode> soundCode;

  // Not persisted.
  std::string config_name;
  std::array<uint8_t, BUSH_MAX> data_bush_status{};

  // Persisted, in the order they are loaded and saved.
  int data_play_count = 0;
  int data_day_index = 0;
  int data_lap_count = 0;
  int data_player_index = 0;
  int data_money = 0;
  int data_power_level_index = 0;
  int data_range_level_index = 0;
  int data_capacity_level_index = 0;
  float data_volume = 1.0f;
  int data_vib = 0;
  int data_day_first = 0;
  int data_sticked = 0;
  float data_weight = 0.0f;
  int data_boost_range = 0;
  int data_boost_speed = 0;
  int data_boost_capacity = 0;
  int data_boost_capacity2 = 0;
  std::array<int, MACHINE_MAX> data_get_energy{};
  std::array<int, MACHINE_MAX> data_get_parts{};
  std::array<int, MACHINE_MAX> data_energy{};
  std::array<int, MACHINE_MAX> data_parts{};
  std::array<int, STATION_MAX> data_carry{};
  std::array<int, STATION_MAX> data_boost{};
  std::array<int, STATION_MAX> data_put_energy{};
  std::array<int, STATION_MAX> data_put_parts{};
  std::array<float, STATION_MAX> data_dust_box_weight{};
  int data_mission_bush_percent = 0;
  int data_mission_energy0 = 0;
  int data_mission_energy1 = 0;
  int data_mission_energy2 = 0;
  int data_mission_parts = 0;
  int data_option_bush_percent = 0;
  int data_complete = 0;
  std::array<int, DAY_MAX> data_day_play_count{};
  std::array<int, DAY_MAX> data_day_complete_count{};
  int data_tuto = 0;
  std::array<int, MACHINE_MAX> data_tuto_process{};

  static void Describe(engine::Fields<MainCode>& fields);

  ~MainCode() override;
  void Awake() override;
  void Start() override;

  // Fills the persisted fields from the store, or sets up a first run.
  void LoadData();
  // Writes every persisted field to the store, the bush-status bytes included, so they
  // are committed together at the end of the frame; logs "=== SAVE DATA ===".
  void SaveData();
  // The same without the log line, for the washing step, which saves in every frame a
  // patch lands: the log tells save events apart instead of counting frames.
  void SaveDataQuietly();
  // Resets the current day's progress (RESET_DAY) or everything but settings and boots (RESET_ALL).
  void ResetData(int reset);
  // Resets the upgrade levels and the day index for a new lap.
  void ResetPlayer();
  // Reads the bush-status bytes: the store's copy when there is one (the file is rewritten
  // from it when it disagrees), else the file when it is whole. A missing or damaged file
  // leaves every cell dirty, with a warning; the day's layout then sets the washed cells
  // from the saved count (GameCode::CreateBushs).
  void LoadBushData();
  // Puts the bytes into the store; the file follows once the store has committed them.
  void SaveBushData();
  // Marks every dirt cell as dirty.
  void ResetBushData();

  // Calls visit(key, field) for every persisted field in table order, array elements
  // as "name[i]"; field is an int& or a float&.
  template <class Visitor>
  void VisitSavedFields(Visitor&& visit);

 private:
  void SetDefaults();
  void ListenForCommits(bool on);
  void WriteBushFileIfBehind();

  bool bushLoaded_ = false;   // no copy is stored before the bytes have been read
  bool copyStored_ = false;   // the store holds storedBytes_
  bool fileBehind_ = false;   // the file does not yet hold storedBytes_
  bool fileFailing_ = false;  // the last file write failed; logged once until it works again
  bool listening_ = false;
  BushStatusRecord::Bytes storedBytes_{};
};

template <class Visitor>
void MainCode::VisitSavedFields(Visitor&& visit) {
  auto each = [&visit](const char* name, auto& values) {
    for (size_t i = 0; i < values.size(); ++i) visit(std::string(name) + "[" + std::to_string(i) + "]", values[i]);
  };
  visit("data_play_count", data_play_count);
  visit("data_day_index", data_day_index);
  visit("data_lap_count", data_lap_count);
  visit("data_player_index", data_player_index);
  visit("data_money", data_money);
  visit("data_power_level_index", data_power_level_index);
  visit("data_range_level_index", data_range_level_index);
  visit("data_capacity_level_index", data_capacity_level_index);
  visit("data_volume", data_volume);
  visit("data_vib", data_vib);
  visit("data_day_first", data_day_first);
  visit("data_sticked", data_sticked);
  visit("data_weight", data_weight);
  visit("data_boost_range", data_boost_range);
  visit("data_boost_speed", data_boost_speed);
  visit("data_boost_capacity", data_boost_capacity);
  visit("data_boost_capacity2", data_boost_capacity2);
  each("data_get_energy", data_get_energy);
  each("data_get_parts", data_get_parts);
  each("data_energy", data_energy);
  each("data_parts", data_parts);
  each("data_carry", data_carry);
  each("data_boost", data_boost);
  each("data_put_energy", data_put_energy);
  each("data_put_parts", data_put_parts);
  each("data_dust_box_weight", data_dust_box_weight);
  visit("data_mission_bush_percent", data_mission_bush_percent);
  visit("data_mission_energy0", data_mission_energy0);
  visit("data_mission_energy1", data_mission_energy1);
  visit("data_mission_energy2", data_mission_energy2);
  visit("data_mission_parts", data_mission_parts);
  visit("data_option_bush_percent", data_option_bush_percent);
  visit("data_complete", data_complete);
  each("data_day_play_count", data_day_play_count);
  each("data_day_complete_count", data_day_complete_count);
  visit("data_tuto", data_tuto);
  each("data_tuto_process", data_tuto_process);
}

}  // namespace washday

namespace washday {

// Registers the game-core components with the scene loader.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace washday
