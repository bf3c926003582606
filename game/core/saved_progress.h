#pragma once
// The player's saved progress as a record of its own: every saved field, the key it is
// stored under (its name; array elements as "name[i]") and its reading and writing in
// the key-value store. MainCode plays from it; tools and tests read a save with it
// without the game.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/kv_store.h"

namespace washday {

struct SavedProgress {
  static constexpr int MACHINE_MAX = 16;
  static constexpr int STATION_MAX = 8;
  static constexpr int DAY_MAX = 40;
  static constexpr const char* BUSH_FILE = "/save_bush_data.bytes";  // beside the store

  // In the order they are loaded and saved.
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

  // Calls visit(key, field) for every saved field in table order, array elements as
  // "name[i]"; field is an int& or a float&.
  template <class Visitor>
  void VisitSavedFields(Visitor&& visit) {
    VisitKeyed(*this, visit);
  }
  template <class Visitor>
  void VisitSavedFields(Visitor&& visit) const {
    VisitKeyed(*this, visit);
  }

  // Every field from the store; a key it lacks reads as 0.
  void ReadFrom(const engine::KvStore& store);
  // Every field into the store (only changed values become pending there). The fields'
  // slots in the store are found once and kept, so a save builds no key; they are found
  // again for another store or after its DeleteAll.
  void WriteTo(engine::KvStore& store);

 private:
  // Visit with each key built in one buffer, for visit(key, field).
  template <class Self, class Visitor>
  static void VisitKeyed(Self& self, Visitor& visit);
  // Calls visit(name, index, field) for every saved field in table order; index is -1
  // for a single field, the element's for an array.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& visit);
  void FindSlots(engine::KvStore& store);

  std::vector<engine::KvStore::Slot> slots_;  // one per field, in table order
};

template <class Self, class Visitor>
void SavedProgress::VisitKeyed(Self& self, Visitor& visit) {
  // One buffer holds each key in turn.
  std::string key;
  auto keyed = [&visit, &key](const char* name, int index, auto& value) {
    key.assign(name);
    if (index >= 0) key.append("[").append(std::to_string(index)).append("]");
    visit(std::as_const(key), value);
  };
  Visit(self, keyed);
}

template <class Self, class Visitor>
void SavedProgress::Visit(Self& self, Visitor& visit) {
  auto one = [&visit](const char* name, auto& value) { visit(name, -1, value); };
  auto each = [&visit](const char* name, auto& values) {
    for (size_t i = 0; i < values.size(); ++i) visit(name, static_cast<int>(i), values[i]);
  };
  one("data_play_count", self.data_play_count);
  one("data_day_index", self.data_day_index);
  one("data_lap_count", self.data_lap_count);
  one("data_player_index", self.data_player_index);
  one("data_money", self.data_money);
  one("data_power_level_index", self.data_power_level_index);
  one("data_range_level_index", self.data_range_level_index);
  one("data_capacity_level_index", self.data_capacity_level_index);
  one("data_volume", self.data_volume);
  one("data_vib", self.data_vib);
  one("data_day_first", self.data_day_first);
  one("data_sticked", self.data_sticked);
  one("data_weight", self.data_weight);
  one("data_boost_range", self.data_boost_range);
  one("data_boost_speed", self.data_boost_speed);
  one("data_boost_capacity", self.data_boost_capacity);
  one("data_boost_capacity2", self.data_boost_capacity2);
  each("data_get_energy", self.data_get_energy);
  each("data_get_parts", self.data_get_parts);
  each("data_energy", self.data_energy);
  each("data_parts", self.data_parts);
  each("data_carry", self.data_carry);
  each("data_boost", self.data_boost);
  each("data_put_energy", self.data_put_energy);
  each("data_put_parts", self.data_put_parts);
  each("data_dust_box_weight", self.data_dust_box_weight);
  one("data_mission_bush_percent", self.data_mission_bush_percent);
  one("data_mission_energy0", self.data_mission_energy0);
  one("data_mission_energy1", self.data_mission_energy1);
  one("data_mission_energy2", self.data_mission_energy2);
  one("data_mission_parts", self.data_mission_parts);
  one("data_option_bush_percent", self.data_option_bush_percent);
  one("data_complete", self.data_complete);
  each("data_day_play_count", self.data_day_play_count);
  each("data_day_complete_count", self.data_day_complete_count);
  one("data_tuto", self.data_tuto);
  each("data_tuto_process", self.data_tuto_process);
}

}  // namespace washday
