#include "game/services/outbox.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/app_paths.h"

namespace washday::services {
namespace {

// The wall-clock time in UTC with milliseconds, as the line's time stamp.
std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

// Writes the whole line with one append; false with errno set when it cannot.
bool AppendLine(const std::filesystem::path& path, const std::string& line) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < line.size()) {
    const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool complete = written == line.size();
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!complete) errno = writeError;  // report why the write failed, not what close said
  return complete && closed;
}

}  // namespace

std::filesystem::path Outbox::Path() { return engine::PersistentDataPath() / kFileName; }

void Outbox::Append(std::string_view service, std::string_view event, const nlohmann::ordered_json& parameters,
                    const nlohmann::ordered_json& context) {
  nlohmann::ordered_json line = {
      {"time", UtcNow()}, {"service", service}, {"event", event}, {"parameters", parameters}};
  if (!context.empty()) line["context"] = context;
  // Texts from outside (remote values, device names) may not be valid UTF-8; replace, never throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  const std::filesystem::path path = Path();
  if (AppendLine(path, text)) {
    if (failing_) engine::Log::Info("services: recording events in " + path.string() + " again");
    failing_ = false;
    return;
  }
  if (!failing_) {
    engine::Log::Warning("services: cannot append to " + path.string() + " (" + std::strerror(errno) +
                         "); events are not recorded");
  }
  failing_ = true;
}

}  // namespace washday::services
