#pragma once
// The attribution stand-in's instance for one API key: while opted in, the connection,
// named events and forwarded ad impressions go to the outbox. A key that is not 32
// upper-case letters and digits is refused by the service, so its events are dropped.
#include <string>

#include "game/services/ad_impression.h"
#include "game/services/attribution_instance.h"
#include "game/services/main_thread_queue.h"
#include "game/services/outbox.h"

namespace washday::services {

class LocalAttributionInstance : public AttributionInstance {
 public:
  static constexpr std::string_view kService = "attribution";

  LocalAttributionInstance(std::string_view apiKey, double connectSeconds, MainThreadQueue& queue, Outbox& outbox,
                           AdImpressionFeed& impressions);
  ~LocalAttributionInstance() override;
  LocalAttributionInstance(const LocalAttributionInstance&) = delete;
  LocalAttributionInstance& operator=(const LocalAttributionInstance&) = delete;

  // Whether a key has the form the service accepts.
  static bool IsValidApiKey(std::string_view apiKey);

  void OptIn() override;
  void OptOut() override;
  bool optedIn() const override { return optedIn_; }
  void SetAppStore(AppStore store) override { appStore_ = store; }
  void Connect() override;
  void SendEvent(std::string_view name) override;
  void SubscribeAdImpressions() override;

  bool connected() const { return connected_; }

 private:
  void Record(std::string_view event, const nlohmann::ordered_json& parameters);
  void Forward(const AdImpression& impression);

  bool keyValid_;
  double connectSeconds_;
  MainThreadQueue& queue_;
  Outbox& outbox_;
  AdImpressionFeed& impressions_;
  int impressionListener_ = 0;  // 0 = not subscribed
  AppStore appStore_ = AppStore::Unspecified;
  bool optedIn_ = true;
  bool connecting_ = false;
  bool connected_ = false;
};

}  // namespace washday::services
