/*
 * Settles the consent answer at launch and hands it to the service tools. Initialize takes the
 * stored answer if the dialog-shown flag is set; otherwise AskForAnswer awaits the server's reply
 * and, where needed, the dialog, and the result is stored. InitTools then starts the tools under
 * that answer. OptIn and OptOut switch the same tools later without writing to the store.
 */
#include "game/consent/privacy_tracking_consent/privacy_tracking_consent.h"

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/http_client.h"
#include "game/consent/privacy_tracking_consent_prefs/privacy_tracking_consent_prefs.h"

namespace orv::orvl {

using ptt::PrivacyTrackingConsentPrefs;

std::shared_ptr<IPrivacyTrackingConsent> PrivacyTrackingConsent::Controller;

std::shared_ptr<PrivacyTrackingConsent> PrivacyTrackingConsent::Create(Tools privacyTrackingTools,
                                                                       ptt::PrivacyTrackingDeveloperInfo developerInfo,
                                                                       engine::PrefabRef consentDialog) {
  auto controller = std::make_shared<PrivacyTrackingConsent>(std::move(privacyTrackingTools), std::move(developerInfo),
                                                             std::move(consentDialog));
  // Replaces an earlier controller, which then lives on only while someone else holds it.
  Controller = controller;
  return controller;
}

PrivacyTrackingConsent::PrivacyTrackingConsent(Tools privacyTrackingTools,
                                               ptt::PrivacyTrackingDeveloperInfo developerInfo,
                                               engine::PrefabRef consentDialog)
    : _privacyTrackingTools(std::move(privacyTrackingTools)),
      _dialogPresenter(std::move(consentDialog)),
      _developerInfo(std::move(developerInfo)) {}

engine::Routine PrivacyTrackingConsent::Initialize(bool hasOptInDefaultValue, bool optInDefaultValue) {
  bool optIn = optInDefaultValue;
  if (PrivacyTrackingConsentPrefs::ConsentDialogShown()) {
    // An answer given before is applied as it stands, without writing it again.
    optIn = PrivacyTrackingConsentPrefs::TrackingApproved();
  } else {
    // The answer comes back through a reference to optIn, which lives in this coroutine's frame
    // and so outlasts the waits inside AskForAnswer.
    engine::Routine ask = AskForAnswer(hasOptInDefaultValue, optInDefaultValue, optIn);
    co_await ask;
    // Stored even when the server gave no answer, but the dialog-shown flag is then still unset,
    // so the next start asks again and overwrites the value. Example: a first start without a
    // network and with a default of true stores 1 for tracking, while the flag still reads 0.
    optIn ? PrivacyTrackingConsentPrefs::ApproveTracking() : PrivacyTrackingConsentPrefs::DisapproveTracking();
  }
  engine::Log::Info(std::string("tracking consent: ") + (optIn ? "opted in" : "opted out"));
  engine::Routine init = InitTools(optIn);
  co_await init;
}

// Asks the tracking server whether the user must be asked, and asks through the dialog if so.
engine::Routine PrivacyTrackingConsent::AskForAnswer(bool hasOptInDefaultValue, bool optInDefaultValue, bool& optIn) {
  std::optional<ptt::TrackingResponse> reply;
  engine::Routine request = RequestTracking(reply);
  co_await request;
  optIn = optInDefaultValue;
  if (!reply) co_return;  // failed: asked again at the next start
  // A reply has three outcomes. With a message and no preset default, the user decides; with a
  // message and a preset default, the default stands and counts as asked; without a message, the
  // default stands and the flag stays unset, so the server is asked again at the next start.
  if (!hasOptInDefaultValue && reply->HasMessage()) {
    const std::string text = _developerInfo.ApplyDeveloperInfoToDialogFormatText(reply->message);
    engine::Routine dialog = _dialogPresenter.ShowDialog(text, _developerInfo.GetDeveloperLinksText(), optIn);
    co_await dialog;
    // Set only after the dialog has ended, so a launch cut short while it is open asks again.
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  } else if (reply->HasMessage()) {
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  }
}

engine::Routine PrivacyTrackingConsent::RequestTracking(std::optional<ptt::TrackingResponse>& reply) const {
  engine::HttpOptions options = engine::HttpOptions::FromSettings(engine::AppSettings());
  options.maxBodyBytes = ptt::TrackingResponse::MaxBytes;
  const engine::HttpClient client(options);
  auto request = client.Get(_developerInfo.TrackingUrl(), TrackingRequestTimeOutSec);
  // Looked at every frame rather than every tenth of a second: the launch goes on in the
  // frame the answer (or the refusal of a missing server) comes.
  if (!request->IsDone()) {
    const engine::WaitUntil answered{[&request] { return request->IsDone(); }};
    co_await answered;
  }
  const engine::HttpResult& result = request->result();
  if (!result.ok()) {
    engine::Log::Warning("tracking consent: no answer from the tracking server (" + result.errorText +
                         "); the default answer applies");
    co_return;
  }
  reply = ptt::TrackingResponse::Parse(result.body);
  if (!reply)
    engine::Log::Warning(
        "tracking consent: the tracking server's reply is not a JSON object of texts within its limits; the "
        "default answer applies");
}

engine::Routine PrivacyTrackingConsent::InitTools(bool optIn) {
  std::vector<engine::Routine> inits;
  // The routines are collected first and awaited together, so one tool's wait does not have to end
  // before the next tool's Init is called.
  for (auto& tool : _privacyTrackingTools) inits.push_back(tool->Init(optIn));
  engine::Routine all = engine::WhenAll(std::move(inits));
  co_await all;
}

void PrivacyTrackingConsent::OptIn() {
  for (auto& tool : _privacyTrackingTools) tool->OptIn();
}

void PrivacyTrackingConsent::OptOut() {
  for (auto& tool : _privacyTrackingTools) tool->OptOut();
}

}  // namespace orv::orvl
