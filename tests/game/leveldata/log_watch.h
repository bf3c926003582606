#pragma once
// Collects the error lines logged while it lives.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace washday {

class LogWatch {
 public:
  LogWatch() {
    id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
  }
  ~LogWatch() { engine::Log::RemoveListener(id_); }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  std::vector<std::string> errors;

 private:
  int id_ = 0;
};

}  // namespace washday
