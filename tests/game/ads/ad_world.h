#pragma once
// The ad mediation world with "MaxCode" in it as the boot scene holds it.
#include "game/ads/firebase_analytics_code.h"
#include "game/ads/max_code.h"
#include "tests/game/services/ad_mediation_world.h"

namespace washday::test {

class AdWorld : public AdMediationWorld {
 public:
  using AdMediationWorld::AdMediationWorld;

  // "MaxCode" as the boot scene holds it, kept across loads, with its revenue sender.
  MaxCode& AddMaxCode() {
    engine::Object& object = world_.CreateObject("MaxCode");
    world_.DontDestroyOnLoad(object);
    FirebaseAnalyticsCode& firebase = object.AddComponent<FirebaseAnalyticsCode>();
    MaxCode& maxCode = object.AddComponent<MaxCode>();
    maxCode.firebaseAnalyticsCode = firebase;
    return maxCode;
  }
};

}  // namespace washday::test
