#pragma once
// Keeps the log out of a fuzzing run: no lines on stderr, nothing kept for a report.
#include "engine/core/log.h"

namespace washday::fuzz {

inline void QuietLog() {
  engine::Log::SetQuietStderr(true);
  engine::Log::SetLevel(engine::LogLevel::Error);
}

// The warnings and errors of one input, dropped so memory stays flat over millions of runs.
inline void ForgetLogged() { engine::Log::ClearRecorded(); }

}  // namespace washday::fuzz
