// The boost stations of GameCode: the boost window a station opens, its button
// (free on day 2, after a rewarded advert otherwise), granting a boost, and the
// current-boost bar with a cell for each boost that is on.
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/ads/ga_code.h"
#include "game/ads/max_code.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/leveldata/data_code.h"
#include "game/player/myself_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"
#include "game/stations/boost_kind.h"

namespace washday {
namespace {

// Values of data_boost: 0 until the station's window first opens, 1 after that, 2 once its boost
// is granted.
constexpr int kTaken = 2;
constexpr int kFreeBoostDay = 2;

// A missing child is skipped, so the other parts of the window are still updated.
void ShowChild(engine::Object& parent, const std::string& path, bool shown) {
  if (engine::Object* child = parent.FindChild(path)) child->SetActive(shown);
}

}  // namespace

void GameCode::DescribeBoosts(engine::Fields<GameCode>& fields) {
  fields.Field("objectUIBoostBase", &GameCode::objectUIBoostBase)
      .Field("objectUICurrentBoostBase", &GameCode::objectUICurrentBoostBase)
      .Method("PushedButtonBoost", &GameCode::PushedButtonBoost)
      .Method("PushedButtonBoostClose", &GameCode::PushedButtonBoostClose);
}

// An entering value of 0 is a walk-out and closes the window; other values open it for the station
// in slot itemIndex.
void GameCode::HitBoost(int entering, int itemIndex, int kind) {
  if (!mainCode) return;  // a walk-out reported while the world is taken down
  MainCode& m = main();
  if (itemIndex < 0 || itemIndex >= STATION_MAX) return;
  // A granted station answers neither entering nor leaving, as GrantBoost has already closed its
  // window.
  if (m.data_boost[static_cast<size_t>(itemIndex)] >= kTaken) return;
  if (entering == 0) {
    CloseBoostWindow();
    return;
  }
  // An open window keeps its station, so a second entry cannot move boost_index to another slot.
  if (window_boost) return;
  boost_index = itemIndex;
  window_boost = true;
  selectedBoostKind = kind;
  UpdateUIBoostBase(kind);
  // Only the first opening writes and saves; later visits find 1 here.
  if (m.data_boost[static_cast<size_t>(boost_index)] == 0) {
    m.data_boost[static_cast<size_t>(boost_index)] = 1;
    m.SaveData();
  }
  ShowStationWindow(objectUIBoostBase, "anim_ui_boost_base_in", 0);
}

// Does nothing without an open window, so the closing clip is not played twice. Resetting
// boost_index also cancels a reward still on its way, because GrantBoost refuses an index below 0.
void GameCode::CloseBoostWindow() {
  if (!window_boost) return;
  window_boost = false;
  boost_index = -1;
  ShowStationWindow(objectUIBoostBase, "anim_ui_boost_base_out", 1);
}

// The camera mode is set even when there is no window to animate: callers pass 0 on opening and 1
// on closing.
void GameCode::ShowStationWindow(const engine::ObjectRef& window, const std::string& clip, int cameraShift) {
  if (window) main().utilityCode->SetAnimation(*window, clip);
  if (MyselfCode* player = PlayerOf(*this)) player->main_camera_sift_mode = cameraShift;
}

void GameCode::UpdateUIBoostBase(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kBoostKindNames.size())) {
    throw std::out_of_range("kind: " + std::to_string(kind) + " is not a boost kind");
  }
  if (!objectUIBoostBase) return;
  const bool free = Day() == kFreeBoostDay;
  ShowChild(*objectUIBoostBase, "boostButton/icon", !free);
  ShowChild(*objectUIBoostBase, "boostButton/num", !free);
  ShowChild(*objectUIBoostBase, "boostButton/text_free", free);
  // Visits every kind, not just the new one, to hide what the previous station left showing.
  for (int value = 0; value < static_cast<int>(kBoostKindNames.size()); ++value) {
    ShowChild(*objectUIBoostBase, kBoostKindNames[static_cast<size_t>(value)], value == kind);
  }
  engine::Object* button = objectUIBoostBase->FindChild("boostButton");
  if (auto* press = button ? button->GetComponent<engine::Button>() : nullptr) {
    // The button can be pressed only while this kind's boost flag is 0.
    press->interactable = *BoostFlagOfKind(main(), kind) == 0;
  }
}

void GameCode::PushedButtonBoost() {
  if (state != STATE_PLAY) return;
  MainCode& m = main();
  if (window_boost) {
    const int type = BoostRewardType(selectedBoostKind);
    // Stored before the branch, so the type is in place before an advert starts.
    reward_type = type;
    // An advert is shown only if all three tests pass; otherwise the reward is finished at once,
    // as on day 2.
    if (maxCode->checkRewarded(data().USE_DEBUG == 1) && Day() != kFreeBoostDay && data().SHOW_AD == 1) {
      m.gaCode->WatchReward("boost");
      maxCode->showRewarded();
    } else {
      FinishReward(type);
    }
  }
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

// The station keeps its value of 1 in data_boost, so walking in again reopens the window.
void GameCode::PushedButtonBoostClose() {
  if (state != STATE_PLAY) return;
  CloseBoostWindow();
  main().utilityCode->PlayVib(main().data_vib);
  main().soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

// Grants the boost of the station in boost_index. That index must stay valid until the station is
// marked and destroyed, and both the mark and the boost flag must be set before SaveData.
void GameCode::GrantBoost(int type) {
  window_boost = false;
  if (boost_index < 0) {
    engine::Log::Warning("the boost window closed before its reward came: nothing is granted");
    return;
  }
  MainCode& m = main();
  engine::Log::Info("boost of reward type " + std::to_string(type) + " taken at station " +
                    std::to_string(boost_index));
  m.data_boost[static_cast<size_t>(boost_index)] = kTaken;
  if (int* flag = BoostFlagOfRewardType(m, type)) *flag = 1;
  MyselfCode* player = PlayerOf(*this);
  if (player) player->PlayUpgrade();
  m.soundCode->PlaySE(SoundEffects::Enhancement, true);
  RefreshEquipments();
  m.SaveData();
  // Destroys the used station's object, if the slot still has one, while boost_index still names
  // it.
  if (engine::Object* station = objectBoost[static_cast<size_t>(boost_index)].get()) world().Destroy(*station);
  boost_index = -1;
  // Reads the boost flags, so it must follow the assignment above.
  UpdateUICurrentBoostBase();
  ShowStationWindow(objectUIBoostBase, "anim_ui_boost_base_out", 1);
  if (player) player->CheckBoost();
}

void GameCode::UpdateUICurrentBoostBase() {
  if (!objectUICurrentBoostBase) return;
  engine::Object& bar = *objectUICurrentBoostBase;
  // Clears the bar first, since a boost that went off may leave fewer cells in use.
  for (const char* cell : {"Cell0", "Cell1", "Cell2"}) ShowChild(bar, cell, false);
  const MainCode& m = main();
  // Each boost that is on takes the next cell, with its icon: Capacity1 shows "range".
  const struct {
    int flag;
    const char* icon;
  } kCells[] = {{m.data_boost_capacity, "range"}, {m.data_boost_speed, "speed"}, {m.data_boost_capacity2, "capacity"}};
  // Counts only boosts that are on, leaving no gaps: with flags 0, 1, 1 Cell0 shows "speed" and
  // Cell1 shows "capacity".
  int next = 0;
  for (const auto& cell : kCells) {
    if (cell.flag != 1) continue;
    engine::Object* shown = bar.FindChild("Cell" + std::to_string(next++));
    if (!shown) continue;
    shown->SetActive(true);
    // Switches the other icons off too, because the same cell can serve a different boost later.
    for (const char* icon : {"range", "speed", "capacity"}) ShowChild(*shown, icon, std::string(icon) == cell.icon);
  }
}

}  // namespace washday
