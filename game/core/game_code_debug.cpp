// The debug buttons of GameCode: they change the day or the whole progress, save,
// and load "game" again. They never touch the lap count or show the lap scene.
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday {

void GameCode::PushedButtonDebug0() { RestartFromDebug(main().data_day_index, MainCode::RESET_DAY); }

void GameCode::PushedButtonDebug1() { RestartFromDebug(main().data_day_index, MainCode::RESET_ALL); }

void GameCode::PushedButtonDebug2() {
  RestartFromDebug((main().data_day_index + DataCode::DAY_MAX - 1) % DataCode::DAY_MAX, MainCode::RESET_DAY);
}

void GameCode::PushedButtonDebug3() {
  RestartFromDebug((main().data_day_index + 1) % DataCode::DAY_MAX, MainCode::RESET_DAY);
}

void GameCode::RestartFromDebug(int dayIndex, int reset) {
  if (state != STATE_PLAY) return;
  MainCode& m = main();
  m.data_day_index = dayIndex;
  m.ResetData(reset);
  m.SaveData();
  world().scenes().LoadScene("game");
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

}  // namespace washday
