#pragma once
// The one log line each service tool writes when it switches its service.
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace washday {

inline void LogToolAction(std::string_view tool, std::string_view action) {
  engine::Log::Info(std::string(tool) + ": " + std::string(action));
}

}  // namespace washday
