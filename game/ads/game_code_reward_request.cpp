// The one rule by which every station offers a rewarded advert.
#include "game/ads/ga_code.h"
#include "game/ads/max_code.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace washday {

void GameCode::RequestReward(int type, const std::string& label) {
  reward_type = type;
  if (maxCode->checkRewarded(data().USE_DEBUG == 1) && data().SHOW_AD == 1) {
    main().gaCode->WatchReward(label);
    maxCode->showRewarded();
    return;
  }
  FinishReward(type);
}

}  // namespace washday
