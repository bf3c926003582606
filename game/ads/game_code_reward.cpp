// The reward facet of GameCode: grants the reward an advert paid for, or the one a
// station gives at once when no advert is shown.
#include "game/core/game_code.h"

namespace washday {

void GameCode::FinishReward(int type) {
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 99:  // the boost stations
      GrantBoost(type);
      return;
    case 4:
    case 5:
    case 6:  // the upgrade rows
      FinishRewardUpgrade(type);
      return;
    case 7:  // leaving the day with the bonus of the behind window
      NextDay(0);
      return;
    case 8:  // the client's optional goal
      FinishRewardOption();
      return;
    case 9:  // the reward drone
      CollectDroneReward();
      return;
    default:
      return;
  }
}

}  // namespace washday
