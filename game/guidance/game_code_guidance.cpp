// Tutorial and upgrade window of GameCode. Until they are built, no tutorial step
// is shown or reached and there is no upgrade window to refresh.
#include "game/core/game_code.h"

namespace washday {

void GameCode::UpdateTuto() {}

bool GameCode::CheckTuto(int) { return false; }

void GameCode::UpdateUIUpgradeBase(int) {}

}  // namespace washday
