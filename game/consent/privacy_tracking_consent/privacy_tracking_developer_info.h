#pragma once
// Who asks for consent: the developer's name, the host of its tracking server and the
// two pages the dialog links to. The values are settings of the build ("developer.name",
// "tracking.host", "developer.privacy_policy_url", "developer.terms_of_service_url").
#include <string>
#include <string_view>

#include "engine/platform/local_date_time.h"

namespace engine {
class Settings;
}

namespace orv::ptt {

struct PrivacyTrackingDeveloperInfo {
  static constexpr std::string_view NameSpecifier = "%D_NAME%";
  static constexpr std::string_view PrivacyPolicyUrlSpecifier = "%P_LINK%";
  static constexpr std::string_view TermsOfServiceUrlSpecifier = "%T_LINK%";
  static constexpr std::string_view DeveloperLinksFormat =
      "<line-height=110%><b>%D_NAME%</b><size=80%>\n"
      "<link=%T_LINK%><#0000FF><u>Terms of Service</u></link>\n"
      "<link=%P_LINK%><#0000FF><u>Privacy Policy</u></link><#000>";

  std::string _name;
  std::string _domain;
  std::string _privacyPolicyUrl;
  std::string _termsOfServiceUrl;

  static PrivacyTrackingDeveloperInfo FromSettings(const engine::Settings& settings);

  // "https://<domain>/apps/tracking/?nocache=<milliseconds of now>".
  std::string TrackingUrl(const engine::LocalDateTime& now = engine::LocalDateTime::Now()) const;
  // The same, asking the server to answer as it would in France.
  std::string DebugTrackingUrl(const engine::LocalDateTime& now = engine::LocalDateTime::Now()) const;
  // Every name, privacy-policy and terms-of-service placeholder replaced, in that order.
  std::string ApplyDeveloperInfoToDialogFormatText(std::string format) const;
  std::string GetDeveloperLinksText() const;
};

}  // namespace orv::ptt
