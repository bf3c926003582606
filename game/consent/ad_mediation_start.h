#pragma once
// Starts the ad mediation service the way the consent step needs it: gives it the
// SDK key of the settings ("ads.sdk_key"), starts it and ends once it reports itself
// initialised, after running onInitialized.
#include <functional>

#include "engine/core/routine.h"
#include "game/services/ad_mediation.h"

namespace washday {

engine::Routine StartAdMediation(services::AdMediation& sdk, std::function<void()> onInitialized);

}  // namespace washday
