// The core of GameCode: entering a day, the frame-end driver, the mission test,
// the day-complete sequence, the next-day window and the move to the next day.
#include "game/core/game_code.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_text.h"
#include "game/ads/ga_code.h"
#include "game/ads/max_code.h"
#include "game/ads/tenjin_code.h"
#include "game/core/day_missions.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/leveldata/level_data_error.h"
#include "game/presentation/random_material_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday {

void GameCode::Describe(engine::Fields<GameCode>& fields) {
  fields.Field("objectMyself", &GameCode::objectMyself)
      .Field("objectUIDayBase", &GameCode::objectUIDayBase)
      .Field("objectUIDayCompleteBase", &GameCode::objectUIDayCompleteBase)
      .Field("objectUINextDayBase", &GameCode::objectUINextDayBase)
      .Field("objectUIBehindBase", &GameCode::objectUIBehindBase)
      .Field("objectUIFadeBase", &GameCode::objectUIFadeBase)
      .Field("objectUIButtonConfig", &GameCode::objectUIButtonConfig)
      .Field("objectUIWindowConfig", &GameCode::objectUIWindowConfig)
      .Field("objectWorldMoneyTarget", &GameCode::objectWorldMoneyTarget)
      .Field("mainCamera", &GameCode::mainCamera)
      .Field("randomMaterial", &GameCode::randomMaterial)
      .Field("objectUIMoneyBase", &GameCode::objectUIMoneyBase)
      .Field("objectUIEnergyBase", &GameCode::objectUIEnergyBase)
      .Method("NextDay", &GameCode::NextDay)
      .Method("GotoPlay", &GameCode::GotoPlay)
      .Method("PushedButtonNextDay", &GameCode::PushedButtonNextDay)
      .Method("PushedButtonBehindYes", &GameCode::PushedButtonBehindYes)
      .Method("PushedButtonBehindNo", &GameCode::PushedButtonBehindNo)
      .Method("ForceClearDebug", &GameCode::ForceClearDebug)
      .Method("PushedButtonDebug0", &GameCode::PushedButtonDebug0)
      .Method("PushedButtonDebug1", &GameCode::PushedButtonDebug1)
      .Method("PushedButtonDebug2", &GameCode::PushedButtonDebug2)
      .Method("PushedButtonDebug3", &GameCode::PushedButtonDebug3);
  DescribeDirtField(fields);
  DescribeStations(fields);
  DescribeGuidance(fields);
}

// data() and main() dereference without a test. Awake clears mainCode when a partner or the tables
// are missing, and Start and LateUpdate return on that before they reach these.
DataCode& GameCode::data() const { return *mainCode->dataCode; }
MainCode& GameCode::main() const { return *mainCode; }
// A Day cell that does not read as 1 … 40 would name no day scene and fail every frame
// that asks; the row's own place in the lap (row + 1) stands in, logged once.
int GameCode::Day() const {
  const int row = main().data_day_index;
  if (const std::optional<int> day = DayOfRow(data(), row)) return *day;
  if (!day_cell_reported) {
    engine::Log::Error("day row " + std::to_string(row) + " has no day number 1 to 40; playing it as day " +
                       std::to_string(row + 1));
    day_cell_reported = true;
  }
  return row + 1;
}
std::optional<int> GameCode::DayOfRow(const DataCode& data, int row) {
  // A lookup that throws is treated like a number out of range: the caller gets no day and chooses
  // its own fallback.
  try {
    const int day = data.getDataDays_Day(row);
    if (day >= 1 && day <= DataCode::DAY_MAX) return day;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::string GameCode::DaySceneName(int day) { return "day" + std::to_string(day); }

void GameCode::PrepareAhead(engine::World& world, const MainCode& mainCode) {
  world.scenes().PrepareAhead("game");
  const DataCode* data = mainCode.dataCode.get();
  if (!data) return;
  // This runs without a GameCode, so Day() and its fallback are not available; a row with no valid
  // number just gets no day scene read ahead.
  if (const std::optional<int> day = DayOfRow(*data, mainCode.data_day_index))
    world.scenes().PrepareAhead(DaySceneName(*day));
}

// With 40 days to a lap, day 5 after two finished laps is shown as 5 + 40 * 2 = 85.
int GameCode::ShownDay() const { return Day() + DataCode::DAY_MAX * main().data_lap_count; }

// ---------------------------------------------------------------- creation

void GameCode::Awake() {
  // Without the boot scene's long-lived objects there is no progress to play: boot first.
  engine::Object* mainObject = world().Find("MainCode");
  engine::Object* maxObject = world().Find("MaxCode");
  mainCode = mainObject ? mainObject->GetComponent<MainCode>() : nullptr;
  maxCode = maxObject ? maxObject->GetComponent<MaxCode>() : nullptr;
  if (!mainCode || !maxCode || !mainCode->dataCode) {
    engine::Log::Warning("game scene opened without its day: the boot scene's objects are missing; loading \"main\"");
    // Needed when MainCode exists but MaxCode or the tables do not: with this cleared, Start and
    // LateUpdate stay idle until "main" takes over.
    mainCode = nullptr;
    world().scenes().LoadScene("main");
    return;
  }
  // With the boot objects there, booting again would only pile them up and come back here:
  // a day scene that cannot load is logged and the day plays without it.
  add_scene_name = DaySceneName(Day());
  try {
    world().scenes().LoadScene(add_scene_name, engine::LoadSceneMode::Additive);
  } catch (const std::exception& e) {
    engine::Log::Error("day scene \"" + add_scene_name + "\" cannot be loaded: " + e.what());
  }
}

// ---------------------------------------------------------------- first frame

void GameCode::Start() {
  if (!mainCode || !maxCode) return;  // on the way back to "main"
  full = false;
  state = STATE_NULL;
  timer = 0.0f;
  window_upgrade = window_carry = window_boost = window_client = window_behind = false;
  reward_type = 0;
  carry_index = dust_box_index = boost_index = -1;
  behind_money = 0;
  if (objectUIButtonConfig) objectUIButtonConfig->SetActive(true);
  if (objectUIWindowConfig) objectUIWindowConfig->SetActive(false);
  EnterDay();
}

void GameCode::EnterDay() {
  MainCode& m = main();
  // The first entry into a day starts it from reset values. The mark is set after ResetData, so
  // the reset cannot undo it, and saved with the result; a day entered again with the mark at 1
  // keeps its saved progress.
  if (m.data_day_first == 0) {
    m.ResetData(MainCode::RESET_DAY);
    m.data_day_first = 1;
    m.SaveData();
    m.ResetBushData();
    m.SaveBushData();
  }
  // A day saved as complete never reaches RunDayComplete again, because PlayStep tests
  // data_complete, so the next-day window has to be brought back from here.
  if (m.data_complete == 1) Invoke(&GameCode::InvokeShowNextDay, 3.0f);
  else if (objectUINextDayBase) objectUINextDayBase->SetActive(false);
  SetText(objectUIDayBase, "", "DAY " + std::to_string(ShownDay()));
  UpdateUIMoneyBase();
  UpdateUIEnergyBase();
  UpdateUICurrentBoostBase();
  CreateBushs();
  SetActiveBushs();
  CreateEnergys();
  FindStations();
  UpdateTuto();
  if (objectUIFadeBase) m.utilityCode->SetAnimation(*objectUIFadeBase, "anim_ui_fade_in");
  SendDayStartEvents();
  RefreshEquipments();
  m.SaveData();
  m.soundCode->PlayBGM(m.data_complete == 1 ? Bgms::Cleared : Bgms::Default, true);
}

void GameCode::FindStations() {
  engine::Object* client = world().Find("Client");
  objectClient = client;
  // A day may have fewer than eight of each; a slot whose object is not found is left as it was,
  // normally empty, so users of these arrays must allow for gaps.
  for (int i = 0; i < STATION_MAX; ++i) {
    const std::string index = std::to_string(i);
    if (engine::Object* boost = world().Find("Boost" + index)) objectBoost[i] = boost;
    if (engine::Object* box = world().Find("DustBox" + index)) objectDustBox[i] = box;
    if (engine::Object* carry = world().Find("Carry" + index)) objectCarry[i] = carry;
  }
}

void GameCode::SendDayStartEvents() {
  MainCode& m = main();
  const int day = Day();
  // The level-start events go out only when the row's count reaches 1, whereas GameStart is sent
  // at each entry. The SaveData at the end of EnterDay stores the new count.
  if (++m.data_day_play_count[m.data_day_index] == 1) {
    m.gaCode->LevelStart(day);
    m.tenjinCode->LevelStart(day);
  }
  m.gaCode->GameStart(day);
}

// ---------------------------------------------------------------- every frame

void GameCode::LateUpdate() {
  if (!mainCode || !maxCode) return;
  try {
    // While an advert plays the day stands still: no timers, no washing, no mission test.
    if (maxCode->rewarded_playing) return;
    if (maxCode->rewarded_dismissed) {
      // Cleared before the grant, so one dismissal reaches FinishReward once even if that call
      // throws.
      maxCode->rewarded_dismissed = false;
      FinishReward(reward_type);
      return;
    }
    // The first frame only switches to play. PlayStep follows a frame later, and until then the
    // next-day buttons refuse presses.
    if (state == STATE_NULL) state = STATE_PLAY;
    else if (state == STATE_PLAY) PlayStep();
    else if (state == STATE_FADE) FadeStep();
    // Runs in every state, the fade included, but not in a frame that returned early for an
    // advert.
    CheckStartCarry();
  } catch (const washday::LevelDataError&) {
    // A table lookup that fails aborts this frame's step (it was logged); the next frame tries again.
  }
}

void GameCode::PlayStep() {
  // tick_timer starts at 0, so the first play frame ticks at once. It is set back to a full second
  // rather than increased by one, so the overrun of a frame is dropped and ticks lie at least a
  // second apart.
  tick_timer -= world().time().deltaTime;
  if (tick_timer <= 0.0f) {
    tick_timer = 1.0f;
    OnceASecond();
  }
  PlaceMoneyTarget();
  UpdateBushs();
  // data_complete is tested first, so the missions are no longer evaluated here once the day is
  // complete. UpdateBushs has already run, so the test sees this frame's washing.
  if (main().data_complete == 0 && CheckComplete(0) == -1) RunDayComplete();
}

int GameCode::CheckComplete(int mode) {
  int required = 0;
  int met = 0;
  int unpaid = 0;
  // Say a day has three missions, two of them met and one of those paid: required is 3, met 2 and
  // unpaid 1, so mode 0 returns 0 and mode 1 returns 1.
  const auto missions = DayMissions(main(), data(), CheckFinishPercent());
  // The optional goal is not a mission of the day.
  for (int row = 0; row < MISSION_OPTION; ++row) {
    const std::optional<DayMission>& mission = missions[static_cast<size_t>(row)];
    // A row the day lacks must not raise required, or the day could never be completed.
    if (!mission) continue;
    ++required;
    if (!mission->Met()) continue;
    ++met;
    if (*mission->collected == 0) ++unpaid;
  }
  if (mode == 0) return met >= required ? -1 : 0;
  if (mode == 1) return unpaid;
  return 0;
}

void GameCode::OnceASecond() {
  ReleaseCarries();
  main().data_boost_speed = 1;  // saved by the next SaveData
  UpdateUICurrentBoostBase();
}

void GameCode::RunDayComplete() {
  MainCode& m = main();
  const std::string shown = std::to_string(ShownDay());
  SetText(objectUIDayCompleteBase, "prefabDayComplete/Complete/Day", "DAY <size=120%>" + shown + "</size>");
  if (objectUIDayCompleteBase) {
    if (engine::Object* banner = objectUIDayCompleteBase->FindChild("prefabDayComplete")) {
      m.utilityCode->SetAnimatorPlay(*banner, "STATE_SHOW");
    }
  }
  // From here PlayStep skips the mission test, so this sequence does not start again on the next
  // frame. The save below lets EnterDay pick the finished day up after a restart.
  m.data_complete = 1;
  HideFullBanner();
  if (m.data_tuto == 7 && CheckTuto(7)) {
    m.data_tuto = 8;
    UpdateTuto();
  }
  m.SaveData();
  Invoke(&GameCode::InvokeShowNextDay, 3.0f);
  m.soundCode->PlaySE(SoundEffects::NextDayClearNotification, false);
  m.soundCode->PlayBGM(Bgms::Cleared, true);
  // Uses the day within the lap, not the shown number, so days 3, 6 … 39 ask in each lap.
  if (Day() % 3 == 0) {
    m.utilityCode->ReviewFromiOS();
    m.utilityCode->ReviewFromAOS();
  }
}

void GameCode::InvokeShowNextDay() {
  if (objectUINextDayBase) objectUINextDayBase->SetActive(true);
}

// ---------------------------------------------------------------- next-day window

void GameCode::PushedButtonNextDay() {
  if (state != STATE_PLAY) return;
  SetPlayerActive(false);
  if (window_behind) return;
  window_behind = true;
  HideFullBanner();
  UpdateUIBehindBase();
  MainCode& m = main();
  if (objectUIBehindBase) m.utilityCode->SetAnimatorPlay(*objectUIBehindBase, "STATE_SHOW");
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

void GameCode::UpdateUIBehindBase() {
  // Everything left behind counts: the mud in the tank and what lies in the day's dust boxes.
  float sum = main().data_weight;
  for (const engine::ObjectRef& box : objectDustBox) sum += DustBoxWeight(box);
  const int row = main().data_day_index;
  const int money = data().getDataDays_DustboxProduction(row, 0);
  const int step = data().getDataDays_DustboxProduction(row, 1);
  const int n = static_cast<int>(sum);
  // A started step is paid in full. With 10 money for each step of 50, a sum of 120.7 is cut to
  // 120, giving 2 steps plus 1 for the rest, so 30. A step of 0 or less pays nothing and avoids
  // dividing by zero.
  const int steps = step > 0 ? n / step + (n % step != 0 ? 1 : 0) : 0;
  behind_money = money * steps;
  SetText(objectUIBehindBase, "mat/Money/num", std::to_string(behind_money));
}

void GameCode::PushedButtonBehindYes() {
  if (state != STATE_PLAY) return;
  MainCode& m = main();
  // behind_money keeps its value here, unlike in PushedButtonBehindNo, so that it can still be
  // paid out.
  if (window_behind) RequestReward(7, "behind");
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

void GameCode::PushedButtonBehindNo() {
  // NextDay switches to the fade, so a second press ends here and cannot skip a day.
  if (state != STATE_PLAY) return;
  if (window_behind) {
    // NextDay pays whatever this holds, so declining the offer has to zero it first.
    behind_money = 0;
    NextDay(0);
  }
  main().utilityCode->PlayVib(main().data_vib);
  main().soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

// ---------------------------------------------------------------- leaving the day

void GameCode::NextDay(int /*flag*/) {
  MainCode& m = main();
  if (randomMaterial) randomMaterial->Lottery();
  // Counted and reported before the index moves on, since both the counter and Day() go by the row
  // just finished. The events are sent only when that row's count reaches 1.
  if (++m.data_day_complete_count[m.data_day_index] == 1) {
    m.gaCode->LevelComplete(Day());
    m.tenjinCode->LevelComplete(Day());
  }
  GetMoney(behind_money);
  // Rows run from 0 to 39: finishing row 39 makes the index 40, which wraps to row 0 and adds a
  // lap.
  if (++m.data_day_index >= DataCode::DAY_MAX) {
    m.data_day_index = 0;
    ++m.data_lap_count;
  }
  m.ResetData(MainCode::RESET_DAY);
  // Saved before the fade begins, so quitting during it resumes at the new day with the money
  // already booked.
  m.SaveData();
  GotoFade();
}

void GameCode::GotoFade() {
  if (objectUIFadeBase) main().utilityCode->SetAnimation(*objectUIFadeBase, "anim_ui_fade_out");
  // This stops PlayStep, makes the next-day buttons refuse presses and keeps SaveDayInProgress
  // from writing.
  state = STATE_FADE;
  timer = 2.0f;
}

void GameCode::FadeStep() {
  // 0 means the fade is over. LateUpdate may still call this before the scene is replaced, and the
  // exact 0 set below keeps the load from being asked for twice.
  if (timer == 0.0f) return;
  timer -= world().time().deltaTime;
  if (timer > 0.0f) return;
  timer = 0.0f;
  // The day scene may have failed to load in Awake, where the error is only logged, so its name
  // alone does not prove there is something to unload.
  if (!add_scene_name.empty() && world().scenes().IsLoaded(add_scene_name))
    world().scenes().UnloadScene(add_scene_name);
  LoadSceneAfterDay();
}

void GameCode::LoadSceneAfterDay() {
  MainCode& m = main();
  // After NextDay this is already the day to come: finishing day 1 gives 2 and "NextDay2",
  // finishing day 6 gives "NextDay7", while days 3 and 11 take the common "NextDay3".
  const int day = Day();
  // In normal play, day 1 with a lap counted comes up right after the last day was finished, so
  // the lap screen replaces the interlude.
  if (day == 1 && m.data_lap_count >= 1) {
    m.ResetPlayer();
    world().scenes().LoadScene("lapClear");
    return;
  }
  std::string scene = "NextDay3";
  if (day == 2) scene = "NextDay2";
  else if (day >= 4 && day <= 10) scene = "NextDay" + std::to_string(day);
  // Days below 1 name no interlude: they go through the common one as well.
  world().scenes().LoadScene(scene);
}

// ---------------------------------------------------------------- app events and debug

void GameCode::SaveDayInProgress() {
  // During the fade NextDay has already saved the new day, so nothing more is written; before play
  // starts there is nothing new to keep.
  if (state != STATE_PLAY || !mainCode) return;
  main().SaveBushData();
  main().SaveData();
}

void GameCode::OnApplicationPause(bool paused) {
  engine::Log::Info(paused ? "app suspended" : "app resumed");
  // A suspended app can be ended by the system without a quit event, so progress is stored now.
  if (paused) SaveDayInProgress();
}

void GameCode::OnApplicationQuit() { SaveDayInProgress(); }

void GameCode::ForceClearDebug() {
  MainCode& m = main();
  const int row = m.data_day_index;
  const int kind = data().getDataDays_MissionEnergy0(row);
  // Fills the counter of the first energy mission up to its target. Other energy or parts missions
  // are not filled in, so a day that has them may still stay open.
  if (kind != -1) m.data_get_energy.at(static_cast<size_t>(kind)) = data().getDataDays_MissionEnergy0Num(row);
  m.data_sticked = total_bush_count;
}

void GameCode::SetText(const engine::ObjectRef& object, const std::string& path, const std::string& text) {
  // An unset scene object is skipped silently, while a set one without a label at the path is
  // logged. An empty path means the object itself.
  if (!object) return;
  engine::Object* target = path.empty() ? object.get() : object->FindChild(path);
  engine::UiText* label = target ? target->GetComponent<engine::UiText>() : nullptr;
  if (label) label->text = text;
  else engine::Log::Warning("no text label at \"" + path + "\" below \"" + object->name() + "\"");
}

}  // namespace washday
