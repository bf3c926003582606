// The day's boost, carry and dust-box stations as the day controller sees them.
// Until those stations are built, a day has none: no mud waits in boxes, no cart
// leaves and the current-boost bar stays empty.
#include "game/core/game_code.h"

namespace washday {

float GameCode::DustBoxWeight(const engine::ObjectRef&) const { return 0.0f; }

void GameCode::ReleaseCarries() {}

void GameCode::CheckStartCarry() {}

void GameCode::UpdateUICurrentBoostBase() {}

}  // namespace washday
