#pragma once
// The player's progress for the whole run of the app: the saved fields (SavedProgress),
// their loading and saving in the key-value store, and the bush-status file.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/platform/files.h"
#include "game/core/bush_status_record.h"
#include "game/core/saved_progress.h"
#include "game/leveldata/slots.h"

namespace washday {

class DataCode;
class GACode;
class SoundCode;
class TenjinCode;
class UtilityCode;

class MainCode : public engine::Component, public SavedProgress {
 public:
  static constexpr int RESET_DAY = 1000;
  static constexpr int RESET_ALL = 2000;
  static constexpr int BUSH_MAX = SLOT_COUNT;

  // References wired in the boot scene.
  engine::Ref<DataCode> dataCode;
  engine::Ref<UtilityCode> utilityCode;
  engine::Ref<GACode> gaCode;
  engine::Ref<TenjinCode> tenjinCode;
  engine::Ref<SoundCode> soundCode;

  // Not persisted.
  std::string config_name;
  std::array<uint8_t, BUSH_MAX> data_bush_status{};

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

 private:
  void SetDefaults();
  void ListenForCommits(bool on);
  void WriteBushFileIfBehind();
  engine::WriteResult WriteBushFile() const;
  void KnowFileHolds(const BushStatusRecord::Bytes& bytes);

  bool bushLoaded_ = false;   // no copy is stored before the bytes have been read
  bool copyStored_ = false;   // the store holds storedBytes_
  bool fileBehind_ = false;   // the file does not yet hold storedBytes_
  bool fileFailing_ = false;  // the last file write failed; logged once until it works again
  bool listening_ = false;
  bool fileKnown_ = false;  // the file holds fileBytes_, as last read or written
  BushStatusRecord::Bytes storedBytes_{};
  BushStatusRecord::Bytes fileBytes_{};
};

}  // namespace washday

namespace washday {

// Registers the game-core components with the scene loader.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace washday
