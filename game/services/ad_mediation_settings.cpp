/*
 * Builds the behaviour of the local ad mediation from the "ads.*" settings. Numbers other than the
 * seed pass through Clamped, which pulls them into range and logs what it replaced, while texts
 * and switches are taken as they are.
 */
#include "game/services/ad_mediation_settings.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"

namespace washday::services {
namespace {

// The setting clamped into [low, high], with a warning when it was outside.
float Clamped(const engine::Settings& settings, const char* key, float defaultValue, float low, float high) {
  const float value = settings.GetFloat(key, defaultValue);
  const float clamped = std::clamp(value, low, high);
  // An exact comparison is enough, because clamp returns the value itself when it lies within the
  // range.
  if (clamped != value) {
    std::ostringstream text;
    text << "ad mediation: setting " << key << " = " << value << " is outside " << low << " … " << high << "; using "
         << clamped;
    engine::Log::Warning(text.str());
  }
  return clamped;
}

}  // namespace

AdMediationSettings AdMediationSettings::From(const engine::Settings& settings) {
  constexpr float kLongest = 3600.0f;
  // The fallbacks come from the struct's own initialisers, so a default is changed there and not
  // here.
  const AdMediationSettings defaults;
  AdMediationSettings result;
  result.initSeconds = Clamped(settings, "ads.init_seconds", defaults.initSeconds, 0.0f, kLongest);
  result.loadSeconds = Clamped(settings, "ads.load_seconds", defaults.loadSeconds, 0.0f, kLongest);
  result.fillRate = Clamped(settings, "ads.fill_rate", defaults.fillRate, 0.0f, 1.0f);
  result.displayFailureRate = Clamped(settings, "ads.display_failure_rate", defaults.displayFailureRate, 0.0f, 1.0f);
  // The seed is not clamped; a negative one wraps, so -1 becomes 4294967295.
  result.seed = static_cast<uint32_t>(settings.GetInt("ads.seed", static_cast<int>(defaults.seed)));
  result.advertSeconds = Clamped(settings, "ads.advert_seconds", defaults.advertSeconds, 0.0f, kLongest);
  const float revenue = static_cast<float>(defaults.revenuePerImpression);
  // Whole micro-dollars: the setting is read as a float, and 0.01 should stay 0.01.
  const float dollars = Clamped(settings, "ads.revenue_per_impression", revenue, 0.0f, 1000.0f);
  // As a float 0.01 is about 0.00999999978; times 1e6 that is 9999.99978, which rounds to 10000
  // and divides back to 0.01. Amounts under half a micro-dollar become 0.
  result.revenuePerImpression = std::round(static_cast<double>(dollars) * 1e6) / 1e6;
  result.countryCode = settings.GetString("ads.country", defaults.countryCode);
  result.networkName = settings.GetString("ads.network_name", defaults.networkName);
  result.rewardAfterHide = settings.GetBool("ads.reward_after_hide", defaults.rewardAfterHide);
  result.closeOnPause = settings.GetBool("ads.close_on_pause", defaults.closeOnPause);
  return result;
}

}  // namespace washday::services
