/*
 * Keeps a tracking switch on screen in step with the stored consent answer. Start and pause events
 * go through Refresh, which hides the toggle until the dialog has been shown and otherwise calls
 * Draw. A click changes both the stored answer and the running services, then redraws from the
 * stored answer.
 */
#include "game/consent/approve_tracking_button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/consent/privacy_tracking_consent/privacy_tracking_consent.h"
#include "game/consent/privacy_tracking_consent_prefs/privacy_tracking_consent_prefs.h"

namespace washday {

using orv::ptt::PrivacyTrackingConsentPrefs;

void ApproveTrackingButton::Describe(engine::Fields<ApproveTrackingButton>& fields) {
  fields.Field("_btnOnObject", &ApproveTrackingButton::_btnOnObject)
      .Field("_btnOffObject", &ApproveTrackingButton::_btnOffObject)
      .Field("_toggleObject", &ApproveTrackingButton::_toggleObject)
      .Method("OnClick", &ApproveTrackingButton::OnClick);
}

void ApproveTrackingButton::Start() { Refresh(); }

// Runs whatever the flag says, so an answer stored in the meantime shows up here.
void ApproveTrackingButton::OnApplicationPause(bool /*paused*/) { Refresh(); }

void ApproveTrackingButton::Refresh() {
  const bool shown = PrivacyTrackingConsentPrefs::ConsentDialogShown();
  if (engine::Object* toggle = _toggleObject.get()) toggle->SetActive(shown);
  if (shown) Draw();
}

void ApproveTrackingButton::Draw() {
  const bool approved = PrivacyTrackingConsentPrefs::TrackingApproved();
  if (engine::Object* on = _btnOnObject.get()) on->SetActive(approved);
  if (engine::Object* off = _btnOffObject.get()) off->SetActive(!approved);
}

void ApproveTrackingButton::OnClick() {
  const auto& controller = orv::orvl::PrivacyTrackingConsent::Controller;
  // Checked before the stored answer is touched: without a controller the click changes nothing,
  // and the answer cannot drift from the services.
  if (!controller) {
    engine::Log::Error("PrivacyTrackingConsent is null");
    return;
  }
  if (PrivacyTrackingConsentPrefs::TrackingApproved()) {
    PrivacyTrackingConsentPrefs::DisapproveTracking();
    controller->OptOut();
  } else {
    PrivacyTrackingConsentPrefs::ApproveTracking();
    controller->OptIn();
  }
  Draw();
}

}  // namespace washday
