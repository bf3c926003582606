#pragma once
// The engine's log: one line per message to stderr and to a log file, with the
// warnings and errors of the run kept for the exit report.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  // Messages below this level are dropped (Debug is off unless asked for).
  static void SetLevel(LogLevel level);
  // Keeps lines off stderr (the file and the listeners still get them); off by default.
  static void SetQuietStderr(bool quiet);
  // Also append every line to this file (created with its folder); empty path closes it.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Warnings and errors logged since start (or the last Clear), for the report.
  static const std::vector<std::string>& Warnings();
  static const std::vector<std::string>& Errors();
  static void ClearRecorded();

  // Lets a test watch every line; returns an id for RemoveListener.
  using Listener = std::function<void(LogLevel, std::string_view)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Info lines are written exactly as given, so fixed texts reach the log unchanged;
  // other levels carry a short prefix ("warning: ", "error: ").
  static std::string Format(LogLevel level, std::string_view message);
};

}  // namespace engine
