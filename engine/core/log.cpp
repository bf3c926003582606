/*
 * Sends each message that passes the level to stderr, the open file and the listeners, and records
 * warnings and errors for later reading. Write holds the mutex for the whole pass, listeners
 * included, so a slow listener delays other threads that log. Records and listeners get the bare
 * message; the prefix appears only in the written line.
 */
#include "engine/core/log.h"

#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  LogLevel level = LogLevel::Info;
  std::ofstream file;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  std::map<int, Log::Listener> listeners;
  int nextListener = 1;
  bool silentStderr = false;
  // Lines may come from workers too (scenes read ahead); one line is written at a time.
  // Recursive: a listener may log.
  std::recursive_mutex writing;
};

// Built at first use, so logging also works while other statics are being constructed.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::SetLevel(LogLevel level) { State().level = level; }

void Log::SetQuietStderr(bool quiet) { State().silentStderr = quiet; }

// Closes the old file first, since opening a stream that is already open fails. Earlier contents
// are kept, and a folder that could not be made shows up as a failed open.
bool Log::OpenFile(const std::filesystem::path& path) {
  CloseFile();
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  State().file.open(path, std::ios::app);
  return State().file.is_open();
}

void Log::CloseFile() {
  if (State().file.is_open()) State().file.close();
}

std::string Log::Format(LogLevel level, std::string_view message) {
  switch (level) {
    case LogLevel::Debug:
      return "debug: " + std::string(message);
    case LogLevel::Info:
      return std::string(message);
    case LogLevel::Warning:
      return "warning: " + std::string(message);
    case LogLevel::Error:
      return "error: " + std::string(message);
  }
  return std::string(message);
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  // A message below the level is not recorded either, so it is missing from Warnings() and
  // Errors().
  if (level < state.level) return;
  std::lock_guard lock(state.writing);
  if (level == LogLevel::Warning) state.warnings.emplace_back(message);
  if (level == LogLevel::Error) state.errors.emplace_back(message);
  const std::string line = Format(level, message);
  if (!state.silentStderr) std::cerr << line << '\n';
  // Flushed line by line, so the last lines reach the file even if the program then crashes.
  if (state.file.is_open()) state.file << line << '\n' << std::flush;
  // Copy: a listener may remove itself while being called.
  auto listeners = state.listeners;
  // A listener removed by another one during this loop still gets this message.
  for (auto& [id, listener] : listeners) listener(level, message);
}

// These refer to the live lists: later logging or ClearRecorded changes what the caller sees.
const std::vector<std::string>& Log::Warnings() { return State().warnings; }
const std::vector<std::string>& Log::Errors() { return State().errors; }

void Log::ClearRecorded() {
  State().warnings.clear();
  State().errors.clear();
}

int Log::AddListener(Listener listener) {
  const int id = State().nextListener++;
  State().listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

}  // namespace engine
