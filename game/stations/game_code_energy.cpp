// Energy items of GameCode. Until the day's put points hold items, nothing is placed.
#include "game/core/game_code.h"
#include "game/core/main_code.h"

namespace washday {

void GameCode::CreateEnergys() {}

void GameCode::UpdateUIEnergyBase() { SetText(objectUIEnergyBase, "TMP", std::to_string(mainCode->data_energy[0])); }

}  // namespace washday
