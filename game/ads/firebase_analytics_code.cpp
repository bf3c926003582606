/*
 * Prepares the mobile analytics service at start-up and turns parallel lists of keys and values
 * into typed event parameters. Each value is first reduced to text, and that text alone decides
 * whether it goes out as a number or as text. The service is looked up again on each use, and an
 * event raised without one is not sent.
 */
#include "game/ads/firebase_analytics_code.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "game/services/mobile_analytics.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

services::MobileAnalytics* Service() {
  return services::ServiceDirectory::Require<services::MobileAnalytics>("mobile analytics");
}

// Whatever is neither text nor integer is taken as a double; std::get throws if the variant ever
// holds another alternative.
std::string TextForm(const services::AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
  return engine::ShortestText(std::get<double>(value));
}

}  // namespace

void FirebaseAnalyticsCode::Start() {
  services::MobileAnalytics* service = Service();
  if (!service) return;
  // The result arrives on the main thread; the service outlives this component.
  service->CheckAndFixDependencies([service](services::DependencyStatus status) {
    if (status == services::DependencyStatus::Available) {
      service->CreateDefaultApp();
      return;
    }
    engine::Log::Error("mobile analytics: could not resolve all dependencies: " +
                       std::string(services::DependencyStatusName(status)));
  });
}

void FirebaseAnalyticsCode::SendEvent(const std::string& name, const std::vector<std::string>& keys,
                                      const std::vector<services::AnalyticsValue>& values) {
  if (keys.size() != values.size())
    engine::Log::Warning("mobile analytics: event \"" + name + "\" has " + std::to_string(keys.size()) + " keys but " +
                         std::to_string(values.size()) + " values; the unpaired ones are left out");
  std::vector<services::AnalyticsParameter> parameters;
  // With 3 keys and 2 values the loop covers indexes 0 and 1, and the event still goes out with
  // those two parameters.
  for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
    parameters.push_back(CreateParameter(keys[i], values[i]));
  if (services::MobileAnalytics* service = Service()) service->LogEvent(name, parameters);
}

services::AnalyticsParameter FirebaseAnalyticsCode::CreateParameter(const std::string& key,
                                                                    const services::AnalyticsValue& value) {
  // Going through text drops the original type: the integer 5 and the string "5" both leave as the
  // number 5.0, while "jp" stays text.
  const std::string text = TextForm(value);
  // The rule tries a 64-bit integer next, but every text that reads as one has already
  // read as a floating-point number here, so that step never decides.
  if (const auto number = engine::ParseDouble(text); number && std::isfinite(*number)) return {key, *number};
  // Text that parses to infinity or NaN also ends here, so no non-finite number is sent.
  return {key, text};
}

}  // namespace washday
