/*
 * Turns attribution calls into outbox records for one API key. Connect posts a delayed callback,
 * SendEvent records at once, and ad impressions arrive through a listener on the feed; all three
 * paths meet in Record, which decides whether anything is written. The key is checked once, in the
 * constructor, while the opt-in flag is read at each record, so opting out silences later events
 * but takes back nothing already appended.
 */
#include "game/services/local_attribution_instance.h"

#include <algorithm>

#include "engine/core/log.h"

namespace washday::services {
namespace {

constexpr size_t kApiKeyLength = 32;

std::string_view AppStoreName(AppStore store) { return store == AppStore::GooglePlay ? "googleplay" : "unspecified"; }

}  // namespace

LocalAttributionInstance::LocalAttributionInstance(std::string_view apiKey, double connectSeconds,
                                                   MainThreadQueue& queue, Outbox& outbox,
                                                   AdImpressionFeed& impressions)
    : keyValid_(IsValidApiKey(apiKey)),
      connectSeconds_(connectSeconds),
      queue_(queue),
      outbox_(outbox),
      impressions_(impressions) {
  // The key itself is a secret of the build and stays out of the log.
  if (!keyValid_)
    engine::Log::Warning(
        "attribution: the API key is not 32 upper-case letters and digits; "
        "its events are dropped");
}

// The listener captures this, so it has to leave the feed before the object goes; the feed must
// therefore outlive the instance.
LocalAttributionInstance::~LocalAttributionInstance() {
  if (impressionListener_) impressions_.RemoveListener(impressionListener_);
}

bool LocalAttributionInstance::IsValidApiKey(std::string_view apiKey) {
  return apiKey.size() == kApiKeyLength && std::all_of(apiKey.begin(), apiKey.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

void LocalAttributionInstance::OptIn() {
  optedIn_ = true;
  engine::Log::Info("attribution: opted in");
}

void LocalAttributionInstance::OptOut() {
  optedIn_ = false;
  engine::Log::Info("attribution: opted out");
}

void LocalAttributionInstance::Connect() {
  // Covers both the wait and the finished state, so repeated calls post a single callback.
  if (connecting_ || connected_) return;
  connecting_ = true;
  queue_.Post(connectSeconds_, [this] {
    connecting_ = false;
    connected_ = true;
    engine::Log::Info("attribution: connected");
    // The store and the opt-in flag are read when the callback runs: a SetAppStore during the
    // delay still counts, and an OptOut during it drops this record although connected_ becomes
    // true.
    Record("connect", {{"app_store", AppStoreName(appStore_)}});
  });
}

void LocalAttributionInstance::SendEvent(std::string_view name) { Record(name, nlohmann::ordered_json::object()); }

void LocalAttributionInstance::SubscribeAdImpressions() {
  // A second listener would record each impression twice.
  if (impressionListener_) return;
  impressionListener_ = impressions_.AddListener([this](const AdImpression& impression) { Forward(impression); });
}

void LocalAttributionInstance::Forward(const AdImpression& impression) {
  Record("ad_impression", {{"network_name", impression.networkName},
                           {"ad_unit_identifier", impression.adUnitIdentifier},
                           {"ad_format", impression.adFormat},
                           {"placement", impression.placement},
                           {"network_placement", impression.networkPlacement},
                           {"country_code", impression.countryCode},
                           {"revenue", impression.revenue},
                           {"currency", "USD"}});
}

void LocalAttributionInstance::Record(std::string_view event, const nlohmann::ordered_json& parameters) {
  if (!keyValid_ || !optedIn_) return;
  outbox_.Append(kService, event, parameters);
}

}  // namespace washday::services
