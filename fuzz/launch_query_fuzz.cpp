// A launching link of any content, read as the consent step reads it: the query taken from
// the link and decoded, split into pairs, and its "optout" applied to the stored answer.
// The pairs must hold no separator, and the answer must follow the parsed value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "fuzz/quiet_log.h"
#include "game/consent/privacy_tracking_consent_prefs/privacy_tracking_consent_prefs.h"
#include "game/consent/url_parameter_handler/url_parameter_handler.h"
#include "game/services/launch_link.h"
#include "game/services/service_directory.h"

namespace {

using orv::ptt::PrivacyTrackingConsentPrefs;
using orv::ptt::UrlParameterHandler;

engine::KvStore& Store() {
  static engine::KvStore store(":memory:");
  static engine::KvStoreSystem system(store);
  return store;
}

// The answer the handler must have stored for a query: none, a refusal or an approval.
int ExpectedAnswer(const std::string& query) {
  if (query.size() > UrlParameterHandler::MaxQueryLength) return -1;
  const auto pairs = UrlParameterHandler::ParseQuery(query);
  const auto optout = pairs.find("optout");
  if (optout == pairs.end()) return -1;
  return optout->second == "1" ? 0 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  washday::fuzz::QuietLog();
  Store();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  washday::services::LaunchLink link(std::string(reinterpret_cast<const char*>(data), size));
  const std::string query = link.GetUrlParameter();
  if (query.size() > size) std::abort();  // decoding never grows the text
  for (const auto& [key, value] : UrlParameterHandler::ParseQuery(query)) {
    if (key.find_first_of("&=") != std::string::npos || value.find_first_of("&=") != std::string::npos) std::abort();
  }
  engine::KvStore& store = Store();
  store.DeleteAll();
  washday::services::ServiceDirectory::Provide<washday::services::LaunchLink>(&link);
  UrlParameterHandler().CheckUrlParameter();
  washday::services::ServiceDirectory::Provide<washday::services::LaunchLink>(nullptr);
  const int expected = ExpectedAnswer(query);
  const int stored = store.GetInt(PrivacyTrackingConsentPrefs::TrackingKey(), -1);
  if (expected >= 0 && !PrivacyTrackingConsentPrefs::ConsentDialogShown()) std::abort();
  if (stored != expected) std::abort();
  washday::fuzz::ForgetLogged();
  return 0;
}
