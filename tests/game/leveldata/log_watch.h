#pragma once
// Collects the lines of one level (errors unless told) logged while it lives.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace washday {

class LogWatch {
 public:
  explicit LogWatch(engine::LogLevel watched = engine::LogLevel::Error) {
    id_ = engine::Log::AddListener([this, watched](engine::LogLevel level, std::string_view message) {
      if (level == watched) errors.emplace_back(message);
    });
  }
  ~LogWatch() { engine::Log::RemoveListener(id_); }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  std::vector<std::string> errors;  // the watched level's lines

 private:
  int id_ = 0;
};

}  // namespace washday
