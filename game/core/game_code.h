#pragma once
// The controller of the game scene: enters a day, drives it every frame, tests
// its missions, shows the day-complete sequence and moves on to the next day.
//
// GameCode has many facets. This header declares the whole class; each facet's
// operations live in a file of their own in the folder of their subsystem
// (core here, the dirt field in game/cleaning, stations and pickups in
// game/stations, guidance in game/guidance, rewards in game/ads).
#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class Camera;
}
namespace washday {

class DataCode;
class MainCode;
class MaxCode;
class RandomMaterialCode;

class GameCode : public engine::Component {
 public:
  static constexpr int STATE_NULL = 0;
  static constexpr int STATE_PLAY = 1000;
  static constexpr int STATE_FADE = 2000;
  static constexpr int STATION_MAX = 8;

  // ---- Core: partners found when created ----
  engine::Ref<MainCode> mainCode;
  engine::Ref<MaxCode> maxCode;

  // ---- Core: state ----
  std::string add_scene_name;
  int state = STATE_NULL;
  float timer = 0.0f;
  float tick_timer = 0.0f;
  bool window_upgrade = false;
  bool window_carry = false;
  bool window_boost = false;
  bool window_client = false;
  bool window_behind = false;
  bool full = false;
  int carry_index = -1;
  int dust_box_index = -1;
  int boost_index = -1;
  int in_carry_zone_index = -1;
  int behind_money = 0;
  int reward_type = 0;

  // ---- Core: scene objects ----
  engine::ObjectRef objectMyself;
  engine::ObjectRef objectClient;
  std::array<engine::ObjectRef, STATION_MAX> objectBoost{};
  std::array<engine::ObjectRef, STATION_MAX> objectDustBox{};
  std::array<engine::ObjectRef, STATION_MAX> objectCarry{};
  engine::ObjectRef objectUIDayBase;
  engine::ObjectRef objectUIDayCompleteBase;
  engine::ObjectRef objectUINextDayBase;
  engine::ObjectRef objectUIBehindBase;
  engine::ObjectRef objectUIFadeBase;
  engine::ObjectRef objectUIButtonConfig;
  engine::ObjectRef objectUIWindowConfig;
  engine::ObjectRef objectWorldMoneyTarget;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<RandomMaterialCode> randomMaterial;

  // ---- Dirt field (game/cleaning) ----
  int total_bush_count = 0;

  // ---- Money and energy counters (game/stations) ----
  engine::ObjectRef objectUIMoneyBase;
  engine::ObjectRef objectUIEnergyBase;

  static void Describe(engine::Fields<GameCode>& fields);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // ---- Core operations ----
  // Mode 0: -1 when every mission of the day is met, else 0; mode 1: met missions still unpaid.
  int CheckComplete(int mode);
  void NextDay(int flag);
  void GotoFade();
  void GotoPlay() { state = STATE_PLAY; }
  void InvokeShowNextDay();
  void PushedButtonNextDay();
  void UpdateUIBehindBase();
  void PushedButtonBehindYes();
  void PushedButtonBehindNo();
  void ForceClearDebug();
  // The day number of the current day row, and the day number shown to the player.
  int Day() const;
  int ShownDay() const;

  // ---- Rewards (game/ads) ----
  void FinishReward(int type);

  // ---- Dirt field (game/cleaning) ----
  void CreateBushs();
  void SetActiveBushs();
  void UpdateBushs();
  float CheckFinishPercent() const;

  // ---- Money and energy (game/stations) ----
  void UpdateUIMoneyBase();
  void GetMoney(int add);
  void CreateEnergys();
  void UpdateUIEnergyBase();
  // ---- Boost and carry stations (game/stations) ----
  void UpdateUICurrentBoostBase();
  void CheckStartCarry();
  // ---- Tutorial and upgrades (game/guidance) ----
  void UpdateTuto();
  bool CheckTuto(int tuto);
  void UpdateUIUpgradeBase(int max_type);
  // ---- Debug buttons of the settings window (game/core/game_code_debug.cpp) ----
  // Restart the current day; start a new game; go one day back; go one day on (rows wrap 0 and 39).
  void PushedButtonDebug0();
  void PushedButtonDebug1();
  void PushedButtonDebug2();
  void PushedButtonDebug3();

 private:
  DataCode& data() const;
  MainCode& main() const;
  void EnterDay();
  void FindStations();
  void SendDayStartEvents();
  void PlayStep();
  void OnceASecond();
  void FadeStep();
  void RunDayComplete();
  void LoadSceneAfterDay();
  void SaveDayInProgress();
  void SetText(const engine::ObjectRef& object, const std::string& path, const std::string& text);
  // Facet steps the core calls (in their subsystems' files).
  float DustBoxWeight(const engine::ObjectRef& box) const;
  void ReleaseCarries();
  void SetPlayerActive(bool active);
  void RefreshEquipments();
  void RestartFromDebug(int dayIndex, int reset);
};

}  // namespace washday
