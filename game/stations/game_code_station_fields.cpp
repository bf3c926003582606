// The scene fields of GameCode's station facets: the templates of drops, money and
// energy items, the player's body the pickups fly into, and the energy banner.
#include "game/core/game_code.h"

namespace washday {

void GameCode::DescribeStations(engine::Fields<GameCode>& fields) {
  fields.Field("prefabDrop", &GameCode::prefabDrop)
      .Field("prefabMoney", &GameCode::prefabMoney)
      .Field("prefabEnergy", &GameCode::prefabEnergy)
      .Field("objectMyselfInner", &GameCode::objectMyselfInner)
      .Field("objectUIEnergyGetBase", &GameCode::objectUIEnergyGetBase);
  DescribeBoosts(fields);
}

}  // namespace washday
