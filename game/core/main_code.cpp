#include "game/core/main_code.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/kv_store_system.h"
#include "game/ads/ga_code.h"
#include "game/ads/tenjin_code.h"
#include "game/core/game_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/device_vibration_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

std::filesystem::path BushFile() { return engine::PersistentDataPath().string() + MainCode::BUSH_FILE; }

// Something that is not a file in the bush file's place (a folder) would block every
// write; it is renamed aside, kept for a look, rather than deleted.
void ClearBushFilePlace() {
  const std::filesystem::path file = BushFile();
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(file, ec);
  if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
  const std::filesystem::path aside = file.string() + ".damaged";
  std::filesystem::remove_all(aside, ec);
  std::filesystem::rename(file, aside, ec);
  if (ec) engine::Log::Error("cannot move " + file.string() + " aside: " + ec.message());
  else engine::Log::Warning(file.string() + " was not a file; moved aside to " + aside.string());
}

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

MainCode::~MainCode() { ListenForCommits(false); }

void MainCode::Awake() {
  engine::Time& time = world().time();
  time.timeScale = 1.0f;
  time.targetFrameRate = 30;
  time.vsync = true;
}

void MainCode::Start() {
  SetDefaults();
  ListenForCommits(true);
  LoadData();
  LoadBushData();
  SaveData();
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
  ReadFrom(store);
  // A row outside the tables would name no day at all; the lap starts again from its first.
  if (data_day_index < 0 || data_day_index >= DAY_MAX) {
    engine::Log::Error("saved day row " + std::to_string(data_day_index) + " is not in the tables; playing row 0");
    data_day_index = 0;
    data_day_first = 0;
  }
}

void MainCode::SaveData() {
  engine::Log::Info("=== SAVE DATA ===");
  SaveDataQuietly();
}

void MainCode::SaveDataQuietly() {
  WriteTo(engine::KvStoreSystem::Store());
  SaveBushData();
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
  const engine::KvStore& store = engine::KvStoreSystem::Store();
  const std::string copy = store.GetString(BushStatusRecord::STORE_KEY);
  const std::optional<BushStatusRecord::Bytes> stored = BushStatusRecord::Decode(copy);
  if (!copy.empty() && !stored)
    engine::Log::Warning("the store's copy of the bush statuses is unreadable; using the file");
  ClearBushFilePlace();
  const auto file = engine::ReadBinaryFile(BushFile());
  const bool whole = file && BushStatusRecord::IsWhole(*file);
  // The next write compares against what the file holds now, not what this process last wrote.
  fileKnown_ = whole;
  if (whole) std::copy(file->begin(), file->end(), fileBytes_.begin());
  bushLoaded_ = true;
  if (stored) {
    data_bush_status = storedBytes_ = *stored;
    copyStored_ = true;
    if (whole && std::equal(file->begin(), file->end(), stored->begin())) return;
    engine::Log::Warning(std::string("bush-status file ") +
                         (!file   ? "missing"
                          : whole ? "behind the store"
                                  : "damaged") +
                         "; rewritten from the saved progress");
    fileBehind_ = true;
    WriteBushFileIfBehind();
  } else if (whole) {
    std::copy(file->begin(), file->end(), data_bush_status.begin());
  } else if (file || data_day_first == 1) {
    engine::Log::Warning("bush-status file " +
                         (file ? "damaged (" + std::to_string(file->size()) + " bytes)" : "missing") +
                         "; the day's patches are set again from its layout and the saved count");
    ResetBushData();
  }
}

void MainCode::SaveBushData() {
  if (!bushLoaded_ || (copyStored_ && storedBytes_ == data_bush_status)) return;
  storedBytes_ = data_bush_status;
  copyStored_ = true;
  engine::KvStoreSystem::Store().SetString(BushStatusRecord::STORE_KEY, BushStatusRecord::Encode(storedBytes_));
  fileBehind_ = true;
}

// Runs after each commit of the store: the file takes the bytes the store now holds. It is
// not synced to the device: the store's copy rebuilds it after power loss.
void MainCode::WriteBushFileIfBehind() {
  if (!fileBehind_) return;
  const auto result = WriteBushFile();
  if (!result) {
    if (!fileFailing_) engine::Log::Error("bush-status file not saved: " + result.error + "; will retry");
    fileFailing_ = true;
    fileKnown_ = false;
    return;
  }
  if (fileFailing_) engine::Log::Info("bush-status file saved again");
  fileFailing_ = fileBehind_ = false;
  KnowFileHolds(storedBytes_);
}

// A file known to hold fileBytes_ takes only the bytes that changed, from the first to the
// last, in one write within its one page: a few cells wash in a frame. Otherwise, or when
// that fails (the file was removed or replaced meanwhile), it is replaced whole.
engine::WriteResult MainCode::WriteBushFile() const {
  const std::span<const unsigned char> bytes(storedBytes_);
  if (fileKnown_) {
    const auto first = std::mismatch(fileBytes_.begin(), fileBytes_.end(), storedBytes_.begin()).first;
    if (first == fileBytes_.end()) return {};
    const auto last = std::mismatch(fileBytes_.rbegin(), fileBytes_.rend(), storedBytes_.rbegin()).first.base();
    const auto offset = static_cast<size_t>(first - fileBytes_.begin());
    const auto count = static_cast<size_t>(last - first);
    if (engine::WriteFileSpan(BushFile(), bytes.size(), offset, bytes.subspan(offset, count))) return {};
  }
  return engine::WriteFileAtomic(BushFile(), bytes, engine::Durability::ProcessKill);
}

void MainCode::KnowFileHolds(const BushStatusRecord::Bytes& bytes) {
  fileBytes_ = bytes;
  fileKnown_ = true;
}

void MainCode::ListenForCommits(bool on) {
  if (on == listening_ || !engine::KvStoreSystem::HasStore()) return;
  engine::KvStore& store = engine::KvStoreSystem::Store();
  if (on) store.SetCommitListener([this] { WriteBushFileIfBehind(); });
  else store.SetCommitListener({});
  listening_ = on;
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
