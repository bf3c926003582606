/*
 * Turns the tracking server's body into a TrackingResponse, or into nothing, without throwing on
 * malformed JSON.
 */
#include "game/consent/privacy_tracking_consent/tracking_response.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/platform/json_limits.h"

namespace orv::ptt {
namespace {

std::string StringMember(const nlohmann::json& object, const char* name) {
  const auto member = object.find(name);
  return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

}  // namespace

std::optional<TrackingResponse> TrackingResponse::Parse(std::string_view body) {
  if (!engine::CheckJsonLimits(body, {MaxBytes, MaxDepth}).empty()) return std::nullopt;
  // With exceptions turned off, bad JSON comes back as a discarded value, which is not an object
  // and so fails the next test.
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  return TrackingResponse{StringMember(reply, "country_code"), StringMember(reply, "state_name"),
                          StringMember(reply, "city_name"), StringMember(reply, "postal_code"),
                          StringMember(reply, "message")};
}

bool TrackingResponse::HasMessage() const {
  // The parameter is unsigned char because std::isspace is undefined for negative values, which
  // bytes of UTF-8 text can have as plain char. An empty message gives false.
  return std::any_of(message.begin(), message.end(), [](unsigned char c) { return !std::isspace(c); });
}

}  // namespace orv::ptt
