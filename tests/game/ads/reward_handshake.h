#pragma once
// The game's side of the reward handshake, as the day controller runs it after all
// updates: nothing while an advert plays, a grant once a paid advert has gone, and
// the ordinary frame's work otherwise. It records the frames of both.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ads/max_code.h"

namespace washday::test {

class RewardHandshake : public engine::Component {
 public:
  engine::Ref<MaxCode> maxCode;
  std::vector<long> grantFrames;
  std::vector<long> ordinaryFrames;

  void LateUpdate() override {
    if (maxCode->rewarded_playing) return;
    if (maxCode->rewarded_dismissed) {
      maxCode->rewarded_dismissed = false;
      grantFrames.push_back(world().time().frameCount);
      return;
    }
    ordinaryFrames.push_back(world().time().frameCount);
  }
};

}  // namespace washday::test
