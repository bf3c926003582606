#pragma once
// Appends the device's local time to an address so that no cache between the
// app and the server hands back an old level document.
#include <string>

#include "engine/platform/local_date_time.h"

namespace washday {

class URLAddTimeStump {
 public:
  // The address with "t=yyyyMMddHHmmss" (local time now) appended after "?", or
  // after "&" when the address already has a query.
  static std::string urlAddTimeStump(const std::string& str);
  // The same with a given time, so the stamp can be checked.
  static std::string urlAddTimeStump(const std::string& str, const engine::LocalDateTime& now);
};

}  // namespace washday
