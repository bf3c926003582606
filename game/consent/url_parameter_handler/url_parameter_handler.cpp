/*
 * Turns the query of the launch link into a stored consent answer. A resume leads to
 * CheckUrlParameter, which fetches the text, drops a blank or overlong one, logs the rest and has
 * ParseQuery cut it into pairs; the "optout" value then picks the answer to store. Nothing is
 * remembered between checks, so a query that is still there at a later resume is applied again.
 */
#include "game/consent/url_parameter_handler/url_parameter_handler.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/consent/privacy_tracking_consent_prefs/privacy_tracking_consent_prefs.h"
#include "game/services/launch_link.h"
#include "game/services/service_directory.h"

namespace orv::ptt {
namespace {

// The query of the current launch link, or the empty text.
std::string GetUrlParameter() {
  // Without a registered link service the result is empty, which CheckUrlParameter treats like a
  // start without a link.
  const auto* link = washday::services::ServiceDirectory::Find<washday::services::LaunchLink>();
  return link ? link->GetUrlParameter() : std::string();
}

// True for an empty text too, since all_of holds on an empty range.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The text with control characters shown as "?", so a link cannot forge log lines.
std::string Printable(std::string_view text) {
  // The test takes unsigned char so that UTF-8 bytes from 0x80 up stay as they are; as negative
  // chars they would fall below 0x20 and become "?".
  std::string shown(text);
  std::replace_if(
      shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, '?');
  return shown;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Empty pieces are kept, so "a=" gives "a" and "", and an empty text gives one empty piece.
  for (size_t from = 0;;) {
    const size_t at = text.find(separator, from);
    pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return pieces;
    from = at + 1;
  }
}

}  // namespace

void UrlParameterHandler::Awake() { world().DontDestroyOnLoad(object()); }

void UrlParameterHandler::OnApplicationPause(bool paused) {
  if (!paused) CheckUrlParameter();
}

std::map<std::string, std::string, std::less<>> UrlParameterHandler::ParseQuery(std::string_view query) {
  std::map<std::string, std::string, std::less<>> pairs;
  for (const std::string_view piece : Split(query, '&')) {
    const auto parts = Split(piece, '=');
    // "optout=1" is stored, "optout=" is stored with an empty value, while "optout" (one part) and
    // "a=b=c" (three) are dropped.
    if (parts.size() == 2) pairs[std::string(parts[0])] = std::string(parts[1]);
  }
  return pairs;
}

void UrlParameterHandler::CheckUrlParameter() {
  const std::string query = GetUrlParameter();
  if (IsBlank(query)) return;
  // Tested before the query is logged or parsed, so an overlong one leaves only its size in the
  // log.
  if (query.size() > MaxQueryLength) {
    engine::Log::Warning("#OrvL: the launch link's query is " + std::to_string(query.size()) + " bytes, more than " +
                         std::to_string(MaxQueryLength) + "; ignored");
    return;
  }
  engine::Log::Info("#OrvL: URLスキーム起動 : " + Printable(query));
  const auto pairs = ParseQuery(query);
  const auto optout = pairs.find("optout");
  if (optout == pairs.end()) return;
  if (optout->second == "1") {
    engine::Log::Info("#OrvL: Optout");
    PrivacyTrackingConsentPrefs::DisapproveTracking();
  } else {
    engine::Log::Info("#OrvL: Optin");
    PrivacyTrackingConsentPrefs::ApproveTracking();
  }
  PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
}

}  // namespace orv::ptt
