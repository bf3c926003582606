#pragma once
// The controller of the game scene: enters a day, drives it every frame, tests
// its missions, shows the day-complete sequence and moves on to the next day.
//
// GameCode has many facets. This header declares the whole class; each facet's
// operations live in a file of their own in the folder of their subsystem
// (core here, the dirt field in game/cleaning, stations and pickups in
// game/stations, guidance in game/guidance, rewards in game/ads).
#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/prefabs.h"
#include "game/cleaning/day_layout_file.h"
#include "game/cleaning/dirt_field.h"

namespace engine {
class Camera;
class Material;
class UiText;
}  // namespace engine
namespace washday {

class DataCode;
class MainCode;
class MaxCode;
class RandomMaterialCode;
class WashMarksCode;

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
  static constexpr int ONE_SIZE = static_cast<int>(DayLayoutFile::kRecordSize);
  static constexpr int STATUS_BUSH_NULL = DirtField::STATUS_BUSH_NULL;
  static constexpr int STATUS_BUSH_NON_ACTIVE = DirtField::STATUS_BUSH_NON_ACTIVE;
  static constexpr int STATUS_BUSH_ACTIVE = DirtField::STATUS_BUSH_ACTIVE;
  static constexpr int STATUS_BUSH_STICK = DirtField::STATUS_BUSH_STICK;
  int total_bush_count = 0;
  // A bad Day cell is logged once a run of the scene, not every frame.
  mutable bool day_cell_reported = false;
  DirtField bushs;  // the per-slot arrays: objectBush, bush_on, bush_type, bush_status, …
  std::vector<engine::PrefabRef> prefabBush = std::vector<engine::PrefabRef>(64);
  std::shared_ptr<engine::Material> materialBushGray;
  std::vector<std::shared_ptr<engine::Material>> materialBushAnd = std::vector<std::shared_ptr<engine::Material>>(64);
  std::array<engine::ObjectRef, 8> objectMyselfStickPoint{};
  engine::ObjectRef objectUIFullBase;
  engine::Ref<engine::UiText> debugText;
  engine::Ref<WashMarksCode> washMarks;  // the clean ground and the bursts washing leaves

  // ---- Dust boxes (game/stations) ----
  std::vector<engine::PrefabRef> prefabDrop = std::vector<engine::PrefabRef>(16);

  // ---- Tutorial (game/guidance) ----
  static constexpr int TUTO_LAST_HINT = 6;     // objectTuto[0 … 6] are the hints of steps 0 … 6
  static constexpr int TUTO_LAST_CHECKED = 8;  // steps with a CheckTuto test
  static constexpr int TUTO_DONE = 9;
  std::vector<engine::ObjectRef> objectTuto = std::vector<engine::ObjectRef>(9);  // [8]: the arrow's last target

  // ---- Settings panel (game/guidance) ----
  engine::ObjectRef objectUIButtonSoundOn;
  engine::ObjectRef objectUIButtonSoundOff;
  engine::ObjectRef objectUIButtonVibOn;
  engine::ObjectRef objectUIButtonVibOff;

  // ---- Money and energy counters (game/stations) ----
  engine::ObjectRef objectUIMoneyBase;
  engine::ObjectRef objectUIEnergyBase;
  engine::ObjectRef objectUIEnergyGetBase;
  engine::ObjectRef objectMyselfInner;
  engine::PrefabRef prefabMoney;
  std::vector<engine::PrefabRef> prefabEnergy = std::vector<engine::PrefabRef>(16);

  static void Describe(engine::Fields<GameCode>& fields);
  // The scene fields of the dirt field and of the stations, described beside their code.
  static void DescribeDirtField(engine::Fields<GameCode>& fields);
  static void DescribeStations(engine::Fields<GameCode>& fields);
  static void DescribeGuidance(engine::Fields<GameCode>& fields);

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
  // The day number a row's Day cell names, when it names one of 1 … 40.
  static std::optional<int> DayOfRow(const DataCode& data, int row);
  // The name of a day's own scene, which the game scene adds on top of itself.
  static std::string DaySceneName(int day);
  // Has the game scene, and the day scene it will add for the saved day row, read ahead while
  // a wait runs before "game" is loaded. For after the level document is in: the day row is
  // read from its tables.
  static void PrepareAhead(engine::World& world, const MainCode& mainCode);

  // ---- Rewards (game/ads) ----
  void FinishReward(int type);
  // The common rule of every rewarded offer: show an advert when one is ready and adverts
  // are on (sending the watch event with label), else grant the reward at once.
  void RequestReward(int type, const std::string& label);

  // ---- Dirt field (game/cleaning) ----
  void CreateBushs();
  void SetActiveBushs();
  void UpdateBushs();
  float CheckFinishPercent() const;
  // The tank-full banner shows only while the day is still to be completed and no
  // bonus window is open; HideFullBanner takes it away when either begins.
  bool CheckFullBannerShown() const;
  void HideFullBanner();

  // ---- Dust boxes (game/stations) ----
  // Empties the tank into the dust box of a slot; nothing happens with an empty tank.
  void HitDustBox(int index);
  // Throws a drop from a box and stores what the box of slot _index has left.
  void CreateDrop(int _type, const glm::vec3& _vec, const glm::vec3& _vecTarget, int _index, float _weight);
  // A drop reached the player: it becomes a money pickup there.
  void HitDrop(const glm::vec3& vec);

  // ---- Money and energy (game/stations) ----
  void UpdateUIMoneyBase();
  void GetMoney(int add);
  // Creates a money pickup at vec.
  void CreateMoney(const glm::vec3& vec);
  // Keeps the world point money flies to in front of the money counter, at this depth from the camera.
  static constexpr float MONEY_TARGET_DEPTH = 20.0f;
  void PlaceMoneyTarget();
  void CreateEnergys();
  void UpdateUIEnergyBase();
  // An energy item reached the player: book it, vibrate and sound.
  void HitEnergy(int _type, int _put);
  // Books one collected energy item of a put point.
  void GetEnergy(int _type, int _put);
  // ---- Boost stations (game/stations/game_code_boost.cpp) ----
  engine::ObjectRef objectUIBoostBase;         // the boost window
  engine::ObjectRef objectUICurrentBoostBase;  // the bar of boosts that are on
  int selectedBoostKind = 0;                   // the kind of the station whose window is open
  static void DescribeBoosts(engine::Fields<GameCode>& fields);
  // Entering (1) opens the window of a station not yet taken; leaving (0) closes it.
  void HitBoost(int entering, int itemIndex, int kind);
  // Shows the kind's picture, the advert marks or "free", and enables the button while the boost is off.
  void UpdateUIBoostBase(int kind);
  void PushedButtonBoost();
  void PushedButtonBoostClose();
  void UpdateUICurrentBoostBase();
  // ---- Carry stations (game/stations/game_code_carry.cpp) ----
  // Tracks the zone of a released station the player stands in (flag 1 in, 0 out).
  void HitCarry(int flag, int index);
  // Loads the cart of the zone the player stands in when it waits at home and the tank holds mud.
  void CheckStartCarry();
  // A cart reached its dust box: its mud goes into the box.
  void FinishCarry(int index, int finish_index);
  // ---- Reward drone (game/stations/game_code_drone.cpp) ----
  // The player tapped the drone: its reward, after a rewarded advert unless debugging.
  void HitDrone();
  // ---- Tutorial (game/guidance) ----
  // Whether the condition of step tuto (0 … 8) holds on day number 1, or held there
  // once; a step met is recorded in data_tuto_process.
  bool CheckTuto(int tuto);
  // Shows the hint of the current step and points the player's arrow at its target.
  void UpdateTuto();
  // ---- Settings panel (game/guidance) ----
  // Opens the window with the switches showing the saved choices (only in play).
  void PushedButtonConfig();
  // flag true turns the setting off (its on-button), false turns it on (its off-button).
  void pushedButtonSound(bool flag);
  void pushedButtonVib(bool flag);
  void PushedButtonConfigClose();
  // Opens the privacy-policy page with the platform's URL opener.
  void PushedButtonPP();
  // The address of the privacy-policy page: https, the host of the setting privacy.host, "/privacy/".
  static std::string PrivacyPolicyUrl();

  // ---- Upgrades (game/guidance/game_code_upgrade.cpp) ----
  // Rows of the upgrade window: 0 power (paid in energy), 1 range, 2 capacity (paid in money).
  static constexpr int UPGRADE_POWER = 0;
  static constexpr int UPGRADE_RANGE = 1;
  static constexpr int UPGRADE_CAPACITY = 2;
  engine::ObjectRef objectUIUpgradeBase;
  engine::ObjectRef objectUIUpgradeNonTouch;
  // Opens the window when the player walks into the station, closes it when they leave.
  void HitUpgrade(bool flag);
  // Refreshes the three rows; max_type is the row whose group of eight was just completed, or -1.
  void UpdateUIUpgradeBase(int max_type);
  void InteractibleUpgradeInButtons(bool flag, int index);
  void OffNonTouch();
  void PushedButtonUpgrade(int type);
  void PushedButtonUpgradeClose();
  // Whether the row's next level may be bought today: its limit day is reached and it exists.
  bool CheckUpgradeUnlocked(int type) const;
  // The price of the row's next level, in energy for power and in money otherwise.
  int UpgradePrice(int type) const;

  // ---- Client and missions (game/guidance/game_code_client.cpp) ----
  engine::ObjectRef objectUIClientBase;
  // Opens the client window when the player walks up to the client, closes it when they leave.
  void HitClient(bool _flag);
  void UpdateUIClientBase();
  void InteractibleClientInButtons(bool flag, int index);
  // Collects the money of a met mission (rows 0 … 4) or the optional goal (row 5).
  void PushedButtonClient(int type);
  void PushedButtonClientClose();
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
  void CloseBoostWindow();
  // Plays a station window's clip and sets the player's camera shift (0 opening, 1 closing).
  void ShowStationWindow(const engine::ObjectRef& window, const std::string& clip, int cameraShift);
  // The boost branch of the reward dispatch (types 0, 1, 2, 99).
  void GrantBoost(int type);
  // The drone branch of the reward dispatch (type 9).
  void CollectDroneReward();
  void SetPlayerActive(bool active);
  void RefreshEquipments();
  void RestartFromDebug(int dayIndex, int reset);
  engine::Object* TutoObject(int index) const;
  void ShowTutoObject(int index, bool show);
  // Upgrade steps (game/guidance/game_code_upgrade.cpp).
  int BuyUpgrade(int type);
  int RaiseUpgradeLevel(int type);
  void FinishRewardUpgrade(int type);
  void AfterUpgrade(int max_type);
  void ShowUpgradePrice(int type);
  void ShowUpgradeStars(int type, int max_type);
  void AdvanceTutorialOnUpgrade(bool opening);
  bool CloseUpgradeWindow();
  // Client steps (game/guidance/game_code_client.cpp).
  void FinishRewardOption();
  void CollectOption();
  bool CloseClientWindow();
  void SetCameraShift(int mode);
};

}  // namespace washday
