// The upgrade facet of GameCode: the upgrade window with its three rows (power paid
// in energy, range and capacity paid in money), buying a level, and the levels a
// rewarded advert grants. Each row moves one level index through the player table.
#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/guidance/window_paths.h"
#include "game/leveldata/data_code.h"
#include "game/player/myself_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

constexpr int STAR_MAX = 8;  // levels per group, stars per slider

// What tells the three rows apart.
struct UpgradeRow {
  int MainCode::*levelIndex;
  int (DataCode::*price)(int) const;
  int (DataCode::*limitDay)(int) const;
  int (DataCode::*starPoint)(int) const;
  const char* rewardLabel;
  int rewardType;
  bool setsBody;         // the body or nozzle stage may change
  bool changesWashable;  // more dirt may be washable
};

const UpgradeRow& RowOf(int type) {
  static const std::array<UpgradeRow, 3> rows = {{
      {&MainCode::data_power_level_index, &DataCode::getDataPlayer0_PowerUseEnergy,
       &DataCode::getDataPlayer0_PowerLimitDay, &DataCode::getDataPlayer0_PowerStarPoint, "upgrade_power", 4, true,
       true},
      {&MainCode::data_range_level_index, &DataCode::getDataPlayer0_RangeMoney, &DataCode::getDataPlayer0_RangeLimitDay,
       &DataCode::getDataPlayer0_RangeStarPoint, "upgrade_range", 5, true, false},
      {&MainCode::data_capacity_level_index, &DataCode::getDataPlayer0_CapacityMoney,
       &DataCode::getDataPlayer0_CapacityLimitDay, &DataCode::getDataPlayer0_CapacityStarPoint, "upgrade_capacity", 6,
       false, false},
  }};
  return rows.at(static_cast<size_t>(type));
}

bool IsUpgradeRow(int type) { return type >= GameCode::UPGRADE_POWER && type <= GameCode::UPGRADE_CAPACITY; }

// What pays for a row: the energy of the player's kind for power, money for the others.
int& Purse(MainCode& m, int type) {
  return type == GameCode::UPGRADE_POWER ? m.data_energy.at(static_cast<size_t>(m.data_player_index)) : m.data_money;
}

// The table has a row after this level index (nothing may read past its last row).
bool HasNextLevel(int index) { return index + 1 < DataCode::PLAYER0_MAX; }

std::string ItemPath(int type, const char* below) { return "Item" + std::to_string(type) + below; }

}  // namespace

// ---------------------------------------------------------------- opening and closing

void GameCode::HitUpgrade(bool flag) {
  if (!mainCode) return;  // the scene is going away: a leaving player is no visit
  if (!flag) {
    CloseUpgradeWindow();
    return;
  }
  if (window_upgrade) return;
  window_upgrade = true;
  UpdateUIUpgradeBase(-1);
  if (objectUIUpgradeBase) main().utilityCode->SetAnimation(*objectUIUpgradeBase, "anim_ui_upgrade_base_in");
  SetCameraShift(0);
  AdvanceTutorialOnUpgrade(true);
}

bool GameCode::CloseUpgradeWindow() {
  if (!window_upgrade) return false;
  window_upgrade = false;
  if (objectUIUpgradeBase) main().utilityCode->SetAnimation(*objectUIUpgradeBase, "anim_ui_upgrade_base_out");
  SetCameraShift(1);
  return true;
}

void GameCode::PushedButtonUpgradeClose() {
  if (state != STATE_PLAY || !CloseUpgradeWindow()) return;
  main().utilityCode->PlayVib(main().data_vib);
  main().soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

void GameCode::SetCameraShift(int mode) {
  if (MyselfCode* player = PlayerOf(*this)) player->main_camera_sift_mode = mode;
}

// Opening the window moves the tutorial from "go to the upgrades" on; buying power
// moves it past "buy power".
void GameCode::AdvanceTutorialOnUpgrade(bool opening) {
  MainCode& m = main();
  if (opening && m.data_tuto == 3 && CheckTuto(3)) {
    m.data_tuto = 4;
    UpdateTuto();
  }
  if ((opening ? m.data_tuto == 4 : (m.data_tuto == 3 || m.data_tuto == 4)) && CheckTuto(4)) {
    m.data_tuto = 5;
    UpdateTuto();
  }
  if ((m.data_tuto == 5 || m.data_tuto == 6) && CheckTuto(6)) {
    m.data_tuto = 7;
    UpdateTuto();
  }
}

// ---------------------------------------------------------------- the window

void GameCode::UpdateUIUpgradeBase(int max_type) {
  if (!objectUIUpgradeBase || !mainCode) return;
  for (int type = UPGRADE_POWER; type <= UPGRADE_CAPACITY; ++type) ShowUpgradePrice(type);
  if (objectUIUpgradeNonTouch) objectUIUpgradeNonTouch->SetActive(max_type != -1);
  if (max_type != -1) Invoke(&GameCode::OffNonTouch, 1.0f);
  for (int type = UPGRADE_POWER; type <= UPGRADE_CAPACITY; ++type) ShowUpgradeStars(type, max_type);
}

void GameCode::ShowUpgradePrice(int type) {
  engine::Object& window = *objectUIUpgradeBase;
  const int price = UpgradePrice(type);
  const bool affordable = Purse(main(), type) >= price;
  ShowChild(window, ItemPath(type, "/Btn/play"), !affordable);
  if (type == UPGRADE_POWER) {
    ShowChild(window, ItemPath(type, "/Btn/energy"), affordable);
  } else {
    ShowChild(window, ItemPath(type, "/Btn/icon"), affordable);
    ShowChild(window, ItemPath(type, "/Btn/num"), affordable);
  }
  InteractibleUpgradeInButtons(CheckUpgradeUnlocked(type), type);
  if (type == UPGRADE_POWER)
    SetText(objectUIUpgradeBase, ItemPath(type, "/Btn/energy/text"), "x " + std::to_string(price));
  else SetText(objectUIUpgradeBase, ItemPath(type, "/Btn/num"), std::to_string(price));
}

// The slider shows the level within its group of eight and the stars of the group;
// a group just completed stays full, with its own stars, until OffNonTouch.
void GameCode::ShowUpgradeStars(int type, int max_type) {
  engine::Object& window = *objectUIUpgradeBase;
  const UpgradeRow& row = RowOf(type);
  const int level = data().getDataPlayer0_Level(main().*row.levelIndex);
  const bool completed = max_type == type;
  if (auto* slider = ChildComponent<engine::Slider>(window, ItemPath(type, "/Slider"))) {
    slider->SetValueWithoutNotify(static_cast<float>(completed ? STAR_MAX : level % STAR_MAX));
  }
  const int group = level / STAR_MAX - (completed ? 1 : 0);
  for (int k = 0; k < STAR_MAX; ++k) {
    auto* star = ChildComponent<engine::UiImage>(window, ItemPath(type, "/Slider/Group_Star/Star") + std::to_string(k));
    const int index = group * STAR_MAX + k;
    const bool lit = index >= 0 && index < DataCode::PLAYER0_MAX && (data().*row.starPoint)(index) == 1;
    if (star) star->SetEnabled(lit);
  }
}

void GameCode::InteractibleUpgradeInButtons(bool flag, int index) {
  if (!objectUIUpgradeBase) return;
  if (auto* button = ChildComponent<engine::Button>(*objectUIUpgradeBase, ItemPath(index, "/Btn"))) {
    button->interactable = flag;
  }
}

void GameCode::OffNonTouch() { UpdateUIUpgradeBase(-1); }

bool GameCode::CheckUpgradeUnlocked(int type) const {
  const UpgradeRow& row = RowOf(type);
  const int index = main().*row.levelIndex;
  return HasNextLevel(index) && Day() >= (data().*row.limitDay)(index);
}

int GameCode::UpgradePrice(int type) const {
  const UpgradeRow& row = RowOf(type);
  return (data().*row.price)(main().*row.levelIndex);
}

// ---------------------------------------------------------------- buying

void GameCode::PushedButtonUpgrade(int type) {
  if (state != STATE_PLAY) return;
  MainCode& m = main();
  m.utilityCode->PlayVib(m.data_vib);
  int max_type = -1;
  if (IsUpgradeRow(type)) {
    const bool unlocked = CheckUpgradeUnlocked(type);
    max_type = BuyUpgrade(type);
    if (type == UPGRADE_POWER && unlocked) AdvanceTutorialOnUpgrade(false);
  }
  AfterUpgrade(max_type);
}

// Pays and raises the row when the purse holds the price, else offers the level for
// an advert. Returns the row when its group of eight was completed, else -1.
int GameCode::BuyUpgrade(int type) {
  if (!CheckUpgradeUnlocked(type)) return -1;
  const int price = UpgradePrice(type);
  int& purse = Purse(main(), type);
  if (purse >= price) {
    purse -= price;
    return RaiseUpgradeLevel(type);
  }
  RequestReward(RowOf(type).rewardType, RowOf(type).rewardLabel);
  return -1;
}

// One level up: the body, the effect and sound, and the dirt the new power washes.
int GameCode::RaiseUpgradeLevel(int type) {
  const UpgradeRow& row = RowOf(type);
  MainCode& m = main();
  int& index = m.*row.levelIndex;
  if (!HasNextLevel(index)) return -1;  // a reward for a level the table does not have
  ++index;
  const int level = data().getDataPlayer0_Level(index);
  MyselfCode* player = PlayerOf(*this);
  if (player && row.setsBody) player->SetBody();
  if (player) player->PlayUpgrade();
  m.soundCode->PlaySE(SoundEffects::Enhancement, true);
  if (row.changesWashable) SetActiveBushs();
  return level % STAR_MAX == 0 ? type : -1;
}

// Reward types 4, 5 and 6: the level of power, range or capacity, free of charge.
void GameCode::FinishRewardUpgrade(int type) { AfterUpgrade(RaiseUpgradeLevel(type - 4)); }

void GameCode::AfterUpgrade(int max_type) {
  main().SaveData();
  UpdateUIMoneyBase();
  UpdateUIEnergyBase();
  UpdateUIUpgradeBase(max_type);
}

}  // namespace washday
