// The day's boost and carry stations as the day controller sees them. Until those
// stations are built, a day has none: no cart leaves and the current-boost bar
// stays empty. (The dust boxes are in game_code_dust_box.cpp.)
#include "game/core/game_code.h"

namespace washday {

void GameCode::ReleaseCarries() {}

void GameCode::CheckStartCarry() {}

void GameCode::UpdateUICurrentBoostBase() {}

}  // namespace washday
