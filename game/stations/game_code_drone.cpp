// The reward drone of GameCode: a tap offers its reward behind a rewarded advert,
// and the earned reward reaches the drone through the player.
#include "engine/core/log.h"
#include "game/ads/ga_code.h"
#include "game/ads/max_code.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/leveldata/data_code.h"
#include "game/player/myself_code.h"
#include "game/stations/drone_code.h"

namespace washday {

void GameCode::HitDrone() {
  if (data().USE_DEBUG == 1) {
    FinishReward(9);
    return;
  }
  // No readiness test: without an advert ready nothing is shown and nothing is granted.
  reward_type = 9;
  main().gaCode->WatchReward("drone");
  maxCode->showRewarded();
}

void GameCode::CollectDroneReward() {
  MyselfCode* player = PlayerOf(*this);
  DroneCode* drone = player ? player->drone.get() : nullptr;
  if (!drone) {
    engine::Log::Warning("reward 9: the player has no drone to pay it");
    return;
  }
  drone->CollectReward();
}

}  // namespace washday
