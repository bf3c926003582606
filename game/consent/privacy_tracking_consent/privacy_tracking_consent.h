#pragma once
// The consent controller: decides at start-up whether the user allows tracking (the
// stored answer, else the tracking server's question, possibly through the dialog),
// stores the answer and brings every service up under it; later it switches them all.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/prefabs.h"
#include "game/consent/privacy_tracking_consent/consent_dialog_presenter.h"
#include "game/consent/privacy_tracking_consent/i_privacy_tracking_consent.h"
#include "game/consent/privacy_tracking_consent/privacy_tracking_developer_info.h"
#include "game/consent/privacy_tracking_consent/tracking_response.h"
#include "game/consent/privacy_tracking_tool_interface/privacy_tracking_tool.h"

namespace orv::orvl {

class PrivacyTrackingConsent : public IPrivacyTrackingConsent {
 public:
  using Tools = std::vector<std::unique_ptr<ptt::IPrivacyTrackingTool>>;

  static constexpr int TrackingRequestTimeOutSec = 3;

  // The most recently made controller, kept for the toggle after the launcher has gone.
  static std::shared_ptr<IPrivacyTrackingConsent> Controller;

  // Makes a controller over the tools (in the order they are switched) and makes it the Controller.
  static std::shared_ptr<PrivacyTrackingConsent> Create(Tools privacyTrackingTools,
                                                        ptt::PrivacyTrackingDeveloperInfo developerInfo,
                                                        engine::PrefabRef consentDialog);
  PrivacyTrackingConsent(Tools privacyTrackingTools, ptt::PrivacyTrackingDeveloperInfo developerInfo,
                         engine::PrefabRef consentDialog);

  // Decides, stores and applies the answer. hasOptInDefaultValue: never show the dialog
  // and use optInDefaultValue. Ends once every service has been brought up.
  engine::Routine Initialize(bool hasOptInDefaultValue, bool optInDefaultValue);

  void OptIn() override;
  void OptOut() override;

 private:
  engine::Routine RequestTracking(std::optional<ptt::TrackingResponse>& reply) const;
  engine::Routine AskForAnswer(bool hasOptInDefaultValue, bool optInDefaultValue, bool& optIn);
  engine::Routine InitTools(bool optIn);

  Tools _privacyTrackingTools;
  ConsentDialogPresenter _dialogPresenter;
  ptt::PrivacyTrackingDeveloperInfo _developerInfo;
};

}  // namespace orv::orvl
