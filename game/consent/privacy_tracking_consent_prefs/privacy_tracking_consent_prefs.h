#pragma once
// The stored consent answer: two ints in the game's key-value store under key names
// that are settings of the build ("consent.tracking_key", "consent.dialog_shown_key").
// A fresh install reads as approved and not yet asked. Every write saves the store.
#include <string>

namespace orv::ptt {

class PrivacyTrackingConsentPrefs {
 public:
  static bool TrackingApproved();
  static void ApproveTracking();
  static void DisapproveTracking();
  static bool ConsentDialogShown();
  static void ActivateConsentDialogShown();

  static std::string TrackingKey();
  static std::string DialogShownKey();

 private:
  static void WriteAndSave(const std::string& key, int value);
};

}  // namespace orv::ptt
