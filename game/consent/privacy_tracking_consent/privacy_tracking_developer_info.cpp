/*
 * Builds the tracking server's address and the dialog's texts from the developer's settings. The
 * server's message and the fixed links block go through the same placeholder replacement.
 */
#include "game/consent/privacy_tracking_consent/privacy_tracking_developer_info.h"

#include "engine/platform/settings.h"

namespace orv::ptt {
namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search resumes after the inserted text, so a value that contains its own placeholder
  // cannot loop forever. Example: replacing "ab" with "abc" in "ab ab" finds matches at 0 and 4
  // and gives "abc abc".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

PrivacyTrackingDeveloperInfo PrivacyTrackingDeveloperInfo::FromSettings(const engine::Settings& settings) {
  return {settings.GetString("developer.name"), settings.GetString("tracking.host"),
          settings.GetString("developer.privacy_policy_url"), settings.GetString("developer.terms_of_service_url")};
}

std::string PrivacyTrackingDeveloperInfo::TrackingUrl(const engine::LocalDateTime& now) const {
  // The changing milliseconds make it less likely that a cached reply is served.
  return "https://" + _domain + "/apps/tracking/?nocache=" + std::to_string(now.millisecond);
}

std::string PrivacyTrackingDeveloperInfo::DebugTrackingUrl(const engine::LocalDateTime& now) const {
  return TrackingUrl(now) + "&debug_area=FR";
}

std::string PrivacyTrackingDeveloperInfo::ApplyDeveloperInfoToDialogFormatText(std::string format) const {
  ReplaceAll(format, NameSpecifier, _name);
  ReplaceAll(format, PrivacyPolicyUrlSpecifier, _privacyPolicyUrl);
  ReplaceAll(format, TermsOfServiceUrlSpecifier, _termsOfServiceUrl);
  return format;
}

std::string PrivacyTrackingDeveloperInfo::GetDeveloperLinksText() const {
  return ApplyDeveloperInfoToDialogFormatText(std::string(DeveloperLinksFormat));
}

}  // namespace orv::ptt
