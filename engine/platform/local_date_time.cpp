/*
 * Breaks a system-clock instant into local calendar fields and writes them out through a pattern.
 * Now is At applied to the current instant. Format scans the pattern from left to right against a
 * token table, which gives both the field to print and its width.
 */
#include "engine/platform/local_date_time.h"

#include <algorithm>
#include <ctime>
#include <iterator>

namespace engine {
namespace {

struct Token {
  std::string_view text;
  int LocalDateTime::*field;
};

// Matching is case-sensitive, so "MM" is the month and "mm" the minute. No token begins another,
// so the order of the rows does not matter; a new token that breaks this must put the longer one
// first.
constexpr Token kTokens[] = {
    {"yyyy", &LocalDateTime::year}, {"fff", &LocalDateTime::millisecond}, {"MM", &LocalDateTime::month},
    {"dd", &LocalDateTime::day},    {"HH", &LocalDateTime::hour},         {"mm", &LocalDateTime::minute},
    {"ss", &LocalDateTime::second},
};

std::string ZeroPadded(int value, size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

LocalDateTime LocalDateTime::Now() { return At(std::chrono::system_clock::now()); }

LocalDateTime LocalDateTime::At(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = instant.time_since_epoch();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
      sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch));
  // Instants before 1970 have a negative remainder; count it from the second before.
  const int millisecond = static_cast<int>((millis.count() + 1000) % 1000);
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     millisecond};
}

std::string LocalDateTime::Format(std::string_view pattern) const {
  std::string out;
  while (!pattern.empty()) {
    const auto token = std::find_if(std::begin(kTokens), std::end(kTokens),
                                    [&](const Token& t) { return pattern.starts_with(t.text); });
    // Text that starts no token is copied one character at a time: "HH:mm" at 9:05 gives "09:05".
    if (token == std::end(kTokens)) {
      out += pattern.front();
      pattern.remove_prefix(1);
      continue;
    }
    out += ZeroPadded(this->*(token->field), token->text.size());
    pattern.remove_prefix(token->text.size());
  }
  return out;
}

}  // namespace engine
