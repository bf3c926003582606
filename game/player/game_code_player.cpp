// The player as the day controller reaches it. Until the player is built there is
// no character to stop or dress.
#include "game/core/game_code.h"

namespace washday {

void GameCode::SetPlayerActive(bool) {}

void GameCode::RefreshEquipments() {}

}  // namespace washday
