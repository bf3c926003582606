#pragma once
// The mobile analytics service as the game sees it: a dependency check that answers
// asynchronously, events with typed parameters, a collection switch, user properties
// and a reset of the data it keeps.
#include <functional>
#include <string_view>
#include <vector>

#include "game/services/analytics_parameter.h"
#include "game/services/dependency_status.h"

namespace washday::services {

class MobileAnalytics {
 public:
  // The service's own names for an ad impression and its value and currency.
  static constexpr std::string_view kAdImpressionEvent = "ad_impression";
  static constexpr std::string_view kValueParameter = "value";
  static constexpr std::string_view kCurrencyParameter = "currency";
  // The user property that allows or forbids personalised adverts ("YES" / "NO").
  static constexpr std::string_view kAllowPersonalizedAdsProperty = "allow_personalized_ads";

  virtual ~MobileAnalytics() = default;

  // Checks (and would repair) what the service needs; done runs on the main thread later.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  // Creates the default app instance the service sends through.
  virtual void CreateDefaultApp() = 0;
  // Switches collection on or off; events while off are dropped.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  // Sets a user property, which goes with every later event.
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  // Forgets the user properties and whatever else the service keeps about the user.
  virtual void ResetAnalyticsData() = 0;
  // Sends one event with its parameters in order.
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace washday::services
