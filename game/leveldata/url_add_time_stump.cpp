/*
 * The one-argument overload supplies the current local time; the other one picks the separator and
 * builds the string.
 */
#include "game/leveldata/url_add_time_stump.h"

namespace washday {

std::string URLAddTimeStump::urlAddTimeStump(const std::string& str) {
  return urlAddTimeStump(str, engine::LocalDateTime::Now());
}

std::string URLAddTimeStump::urlAddTimeStump(const std::string& str, const engine::LocalDateTime& now) {
  const char separator = str.find('?') == std::string::npos ? '?' : '&';
  return str + separator + "t=" + now.Format("yyyyMMddHHmmss");
}

}  // namespace washday
