// The dirt field of GameCode. Until the field is built from the day layouts a day
// has no patches: nothing to place or wash, and the clean share counts as complete.
#include "game/core/game_code.h"
#include "game/core/main_code.h"

namespace washday {

void GameCode::CreateBushs() { total_bush_count = 0; }

void GameCode::SetActiveBushs() {}

void GameCode::UpdateBushs() {}

float GameCode::CheckFinishPercent() const {
  // A day without patches has no dirt left: its dirt mission is met.
  if (total_bush_count <= 0) return 100.0f;
  return static_cast<float>(mainCode->data_sticked) / static_cast<float>(total_bush_count) * 100.0f;
}

}  // namespace washday
