// The client facet of GameCode: the client window listing the day's missions with
// their gauges and collect buttons, paying a met mission once when it is collected,
// and the optional goal (free on day 1, for a rewarded advert after).
#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/ads/ga_code.h"
#include "game/ads/max_code.h"
#include "game/core/day_missions.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/guidance/client_texts.h"
#include "game/guidance/window_paths.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

// Local y of the rows, top down; the header "Option" and the optional goal sit below
// the last mission with a little more room.
constexpr std::array<int, 7> kRowPositions = {-70, -160, -250, -340, -430, -520, -610};

std::string ItemPath(int row, const char* below = "") { return "Item" + std::to_string(row) + below; }

std::string RowLabel(int row, int target) {
  const std::string number = "<size=120%><color=#FFDE00>" + std::to_string(target) + "</color></size>";
  switch (row) {
    case 0:
      return ClientText("remove_80");
    case 1:
      return FormatClientText("3_recovery", target);
    case 4:
      return number + " parts recovery";
    default:
      return number + " wrenches recovery";
  }
}

void MoveToY(engine::Object& window, const std::string& path, int y) {
  engine::Object* row = window.FindChild(path);
  if (!row) return;
  const glm::vec3 p = row->transform().localPosition();
  row->transform().SetLocalPosition({p.x, static_cast<float>(y), p.z});
}

void SetGauge(engine::Object& window, int row, const DayMission& mission) {
  auto* gauge = ChildComponent<engine::UiImage>(window, ItemPath(row, "/Slider/Gauge"));
  if (!gauge) return;
  // A target of 0 or less is met from the start: the gauge is full.
  gauge->fillAmount = mission.target > 0 ? mission.progress / static_cast<float>(mission.target) : 1.0f;
}

// A met mission's button can be pressed and its popping coin mark asks for it; a
// collected one shows its check instead.
void ShowCollectable(GameCode& game, engine::Object& window, int row, const DayMission& mission) {
  const bool collected = *mission.collected != 0;
  const bool ready = !collected && mission.Met();
  game.InteractibleClientInButtons(ready, row);
  ShowChild(window, ItemPath(row, "/Check"), collected);
  ShowChild(window, ItemPath(row, "/Btn/Ready"), ready);
}

}  // namespace

// ---------------------------------------------------------------- opening and closing

void GameCode::HitClient(bool _flag) {
  if (!mainCode) return;  // the scene is going away: a leaving player is no visit
  MainCode& m = main();
  if (_flag) {
    if (window_client) return;
    window_client = true;
    UpdateUIClientBase();
    if (objectUIClientBase) m.utilityCode->SetAnimation(*objectUIClientBase, "anim_ui_client_base_in");
    SetCameraShift(0);
    return;
  }
  CloseClientWindow();
  // Leaving the client moves the tutorial on, whether or not the window was open.
  if (m.data_tuto == 8 && CheckTuto(8)) {
    m.data_tuto = 9;
    UpdateTuto();
  }
}

bool GameCode::CloseClientWindow() {
  if (!window_client) return false;
  window_client = false;
  if (objectUIClientBase) main().utilityCode->SetAnimation(*objectUIClientBase, "anim_ui_client_base_out");
  SetCameraShift(1);
  return true;
}

void GameCode::PushedButtonClientClose() {
  if (state != STATE_PLAY) return;
  CloseClientWindow();
  main().utilityCode->PlayVib(main().data_vib);
  main().soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

// ---------------------------------------------------------------- the window

void GameCode::UpdateUIClientBase() {
  if (!objectUIClientBase || !mainCode) return;
  engine::Object& window = *objectUIClientBase;
  std::array<int, 7> y = kRowPositions;
  const auto missions = DayMissions(main(), data(), CheckFinishPercent());
  size_t n = 0;
  for (int row = 0; row < MISSION_OPTION; ++row) {
    const std::optional<DayMission>& mission = missions[static_cast<size_t>(row)];
    ShowChild(window, ItemPath(row), mission.has_value());
    if (!mission) continue;
    ShowChild(window, ItemPath(row, "/Check"), false);
    SetText(objectUIClientBase, ItemPath(row, "/Label"), RowLabel(row, mission->target));
    SetGauge(window, row, *mission);
    SetText(objectUIClientBase, ItemPath(row, "/Btn/num"), "GET\n" + std::to_string(mission->money));
    MoveToY(window, ItemPath(row), y[n++]);
    ShowCollectable(*this, window, row, *mission);
  }
  y[n] += 30;
  for (size_t later = n + 1; later < y.size(); ++later) y[later] += 60;
  MoveToY(window, "Option", y[n]);
  const std::optional<DayMission>& option = missions[MISSION_OPTION];
  if (!option) {
    ShowChild(window, ItemPath(MISSION_OPTION, "/Check"), false);
    return;
  }
  ShowChild(window, ItemPath(MISSION_OPTION), true);
  ShowChild(window, ItemPath(MISSION_OPTION, "/Check"), false);
  const bool free = Day() == 1;
  ShowChild(window, ItemPath(MISSION_OPTION, "/Btn/icon"), free);
  ShowChild(window, ItemPath(MISSION_OPTION, "/Btn/play"), !free);
  SetText(objectUIClientBase, ItemPath(MISSION_OPTION, "/Label"), ClientText("remove_90"));
  SetGauge(window, MISSION_OPTION, *option);
  SetText(objectUIClientBase, ItemPath(MISSION_OPTION, "/Btn/num"), "GET\n" + std::to_string(option->money));
  MoveToY(window, ItemPath(MISSION_OPTION), y[n + 1]);
  ShowCollectable(*this, window, MISSION_OPTION, *option);
  const bool collected = *option->collected != 0;
  if (auto* play = ChildComponent<engine::UiImage>(window, ItemPath(MISSION_OPTION, "/Btn/play")); play && !collected) {
    const float v = option->Met() ? 1.0f : 0.5f;
    play->color = engine::Color{v, v, v, 1.0f};
  }
}

void GameCode::InteractibleClientInButtons(bool flag, int index) {
  if (!objectUIClientBase) return;
  if (auto* button = ChildComponent<engine::Button>(*objectUIClientBase, ItemPath(index, "/Btn"))) {
    button->interactable = flag;
  }
}

// ---------------------------------------------------------------- collecting

void GameCode::PushedButtonClient(int type) {
  if (state != STATE_PLAY) return;
  MainCode& m = main();
  if (type >= 0 && type < MISSION_OPTION) {
    const auto missions = DayMissions(m, data(), CheckFinishPercent());
    const std::optional<DayMission>& mission = missions[static_cast<size_t>(type)];
    // The button guards that the mission is met; a row the day lacks has nothing to pay.
    if (mission && *mission->collected == 0) {
      *mission->collected = 1;
      m.SaveData();
      if (mission->money != 0) GetMoney(mission->money);
    }
  } else if (type == MISSION_OPTION) {
    CollectOption();
  }
  UpdateUIClientBase();
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

// The optional goal: free on day 1, granted at once with adverts off, else for an
// advert; with adverts on but none ready nothing happens and the player may try again.
void GameCode::CollectOption() {
  MainCode& m = main();
  if (m.data_option_bush_percent != 0) return;
  if (Day() == 1) {
    const int money = data().getDataDays_OptionBushPercentMoney(m.data_day_index);
    m.data_option_bush_percent = 1;
    m.SaveData();
    if (money != 0) GetMoney(money);
    return;
  }
  if (data().SHOW_AD == 0) {
    reward_type = 8;
    FinishReward(8);
    return;
  }
  if (maxCode->checkRewarded(data().USE_DEBUG == 1)) {
    m.gaCode->WatchReward("optional");
    reward_type = 8;
    maxCode->showRewarded();
  }
}

// Reward type 8: the optional goal's money.
void GameCode::FinishRewardOption() {
  MainCode& m = main();
  const int money = data().getDataDays_OptionBushPercentMoney(m.data_day_index);
  m.data_option_bush_percent = 1;
  m.SaveData();
  GetMoney(money);
  UpdateUIClientBase();
}

}  // namespace washday
