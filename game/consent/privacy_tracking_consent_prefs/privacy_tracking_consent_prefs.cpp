/*
 * Keeps the consent answer and the dialog-shown flag as ints, 1 for yes and 0 for no. Reads and
 * writes take their key names from the same two functions, which consult the settings on each
 * call. The two values are written and saved separately, so one can be present without the other.
 */
#include "game/consent/privacy_tracking_consent_prefs/privacy_tracking_consent_prefs.h"

#include "engine/platform/app_settings.h"
#include "engine/platform/kv_store_system.h"

namespace orv::ptt {
namespace {

// The shipped key names, used when the settings leave them out.
constexpr const char* kDefaultTrackingKey = "70e38955011ea248280907a61ecb1d0b";
// Changing either default name would orphan values already stored under it: reads would fall back
// to their defaults.
constexpr const char* kDefaultDialogShownKey = "c39475546aaec45b58439dd4e6397228";

std::string KeySetting(const char* setting, const char* fallback) {
  const std::string key = engine::AppSettings().GetString(setting);
  return key.empty() ? fallback : key;
}

}  // namespace

std::string PrivacyTrackingConsentPrefs::TrackingKey() {
  return KeySetting("consent.tracking_key", kDefaultTrackingKey);
}

std::string PrivacyTrackingConsentPrefs::DialogShownKey() {
  return KeySetting("consent.dialog_shown_key", kDefaultDialogShownKey);
}

bool PrivacyTrackingConsentPrefs::TrackingApproved() {
  // A stored value other than 1 reads as a refusal.
  return engine::KvStoreSystem::Store().GetInt(TrackingKey(), 1) == 1;
}

void PrivacyTrackingConsentPrefs::ApproveTracking() { WriteAndSave(TrackingKey(), 1); }

void PrivacyTrackingConsentPrefs::DisapproveTracking() { WriteAndSave(TrackingKey(), 0); }

bool PrivacyTrackingConsentPrefs::ConsentDialogShown() {
  return engine::KvStoreSystem::Store().GetInt(DialogShownKey(), 0) == 1;
}

void PrivacyTrackingConsentPrefs::ActivateConsentDialogShown() { WriteAndSave(DialogShownKey(), 1); }

void PrivacyTrackingConsentPrefs::WriteAndSave(const std::string& key, int value) {
  engine::KvStore& store = engine::KvStoreSystem::Store();
  store.SetInt(key, value);
  store.Save();
}

}  // namespace orv::ptt
