#pragma once
// The mobile analytics stand-in: events go to the outbox while collection is on and
// the dependencies have not been found missing.
// Settings:
//   mobile_analytics.dependency_seconds  how long the dependency check takes (default 0.3)
//   mobile_analytics.dependency_status   its answer, "available" (default) or an
//                                        "unavailable_…" name (see dependency_status.h)
#include <map>
#include <optional>
#include <string>

#include "engine/platform/settings.h"
#include "game/services/main_thread_queue.h"
#include "game/services/mobile_analytics.h"
#include "game/services/outbox.h"

namespace washday::services {

class LocalMobileAnalytics : public MobileAnalytics {
 public:
  static constexpr std::string_view kService = "mobile_analytics";

  LocalMobileAnalytics(const engine::Settings& settings, MainThreadQueue& queue, Outbox& outbox);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void CreateDefaultApp() override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void ResetAnalyticsData() override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  bool defaultAppCreated() const { return defaultAppCreated_; }
  bool collectionEnabled() const { return collectionEnabled_; }
  // A user property's value, or the empty text when it is not set.
  std::string userProperty(std::string_view name) const;

 private:
  static DependencyStatus StatusFromSettings(const engine::Settings& settings);

  MainThreadQueue& queue_;
  Outbox& outbox_;
  DependencyStatus configuredStatus_;
  double checkSeconds_;
  std::optional<DependencyStatus> checkedStatus_;  // set once a check has answered
  std::map<std::string, std::string, std::less<>> userProperties_;
  bool collectionEnabled_ = true;
  bool defaultAppCreated_ = false;
  bool warnedUnavailable_ = false;
};

}  // namespace washday::services
