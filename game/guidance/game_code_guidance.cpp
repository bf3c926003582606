// The upgrade window of GameCode. Until it is built there is no upgrade window to refresh.
#include "game/core/game_code.h"

namespace washday {

void GameCode::UpdateUIUpgradeBase(int) {}

}  // namespace washday
