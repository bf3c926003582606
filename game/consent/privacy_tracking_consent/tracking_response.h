#pragma once
// The tracking server's reply: a JSON object of five optional strings, of which only
// the message counts. A body that is not such an object reads as no reply at all.
#include <optional>
#include <string>
#include <string_view>

namespace orv::ptt {

struct TrackingResponse {
  // A reply is a flat object of short texts; longer or deeper ones are refused unread.
  static constexpr size_t MaxBytes = 64 * 1024;
  static constexpr int MaxDepth = 8;

  std::string country_code;
  std::string state_name;
  std::string city_name;
  std::string postal_code;
  std::string message;

  // The reply in a body, or nothing when the body is not a JSON object within the
  // limits. Members that are not strings count as absent.
  static std::optional<TrackingResponse> Parse(std::string_view body);
  // Whether the message holds more than white space: the user must be asked.
  bool HasMessage() const;
};

}  // namespace orv::ptt
