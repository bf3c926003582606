#pragma once
// Collects the log lines written while it lives, for tests that check what was logged.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::test {

class LogCapture {
 public:
  LogCapture() {
    id_ =
        Log::AddListener([this](LogLevel level, std::string_view line) { lines_.push_back(Log::Format(level, line)); });
  }
  ~LogCapture() { Log::RemoveListener(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // True when some line contains the text.
  bool Contains(std::string_view text) const {
    for (const std::string& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace engine::test
