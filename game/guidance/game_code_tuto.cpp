// The tutorial of GameCode: on day number 1 it guides the player once through the
// loop in ten steps kept in the save data. Each step shows its hint and points the
// player's arrow at the next target; the handlers of the other facets advance the
// step when the player does the matching thing, through CheckTuto.
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/player/myself_code.h"

namespace washday {
namespace {

// Whether the condition of a step holds for the saved progress.
bool TutoConditionHolds(const MainCode& m, int tuto) {
  switch (tuto) {
    case 0:
      return m.data_weight >= 5.0f;
    case 1:
      return m.data_weight == 0.0f;
    case 2:
      return m.data_energy[0] > 0;
    case 4:
      return m.data_power_level_index > 0;
    case 6:
      return m.data_carry[0] == 1;
    default:
      return true;  // steps 3, 5, 7 and 8 have no condition of their own
  }
}

}  // namespace

bool GameCode::CheckTuto(int tuto) {
  if (tuto < 0 || tuto > TUTO_LAST_CHECKED) return false;
  MainCode& m = main();
  int& process = m.data_tuto_process[static_cast<size_t>(tuto)];
  if (process == 1) return true;
  if (Day() != 1 || !TutoConditionHolds(m, tuto)) return false;
  process = 1;
  return true;
}

void GameCode::UpdateTuto() {
  for (int hint = 0; hint <= TUTO_LAST_HINT; ++hint) ShowTutoObject(hint, false);
  MyselfCode* myself = objectMyself ? objectMyself->GetComponent<MyselfCode>() : nullptr;
  if (Day() != 1) {
    if (myself) myself->SetArrow(false, nullptr);
    return;
  }
  const int step = main().data_tuto;
  if (step < 0 || step > TUTO_DONE) return;  // no hint, and the arrow left as it was
  if (step <= TUTO_LAST_HINT) ShowTutoObject(step, true);
  // The steps whose hint sits in a window (buy power, unlock the carry station) and
  // the last one point nowhere.
  const bool arrow = step != 4 && step != 6 && step != 7 && step != TUTO_DONE;
  if (myself) myself->SetArrow(arrow, arrow ? TutoObject(step) : nullptr);
}

engine::Object* GameCode::TutoObject(int index) const {
  if (index < 0 || index >= static_cast<int>(objectTuto.size())) return nullptr;
  return objectTuto[static_cast<size_t>(index)].get();
}

void GameCode::ShowTutoObject(int index, bool show) {
  if (engine::Object* hint = TutoObject(index)) hint->SetActive(show);
}

}  // namespace washday
