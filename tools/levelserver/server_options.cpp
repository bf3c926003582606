/*
 * Turns the command line into ServerOptions by reading it as strict name and value pairs. Parse
 * hands each pair to Apply, which stores the value or rejects it, and the first rejected pair ends
 * parsing with a message and no options. The required files are checked last, once all pairs have
 * been read.
 */
#include "tools/levelserver/server_options.h"

#include <charconv>
#include <string_view>

namespace levelserver {
namespace {

// The whole text must be a number of at least min: "80x", an empty text and an overflowing value
// all fail. The number may already be stored in out when it is refused for lying below min.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out, Number min) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= min;
}

// Applies one "--name value" pair; false when the name is unknown or the value bad.
bool Apply(std::string_view name, std::string_view value, ServerOptions& options) {
  if (name == "--port") return ParseNumber(value, options.port, 0) && options.port <= 65535;
  if (name == "--cert") return options.certFile = value, true;
  if (name == "--key") return options.keyFile = value, true;
  if (name == "--root") return options.root = value, true;
  if (name == "--tracking-message") return options.trackingMessage = value, true;
  // Even an empty body counts as set, and LevelServer then sends it instead of the tracking
  // message.
  if (name == "--tracking-body") return options.trackingBody = std::string(value), true;
  if (name == "--delay-ms") return ParseNumber(value, options.delayMs, 0);
  if (name == "--status") return ParseNumber(value, options.forcedStatus, 100) && options.forcedStatus <= 599;
  // The minimum is written 0L because the template deduces one Number type from both arguments.
  if (name == "--truncate") return ParseNumber(value, options.truncateBytes, 0L);
  if (name == "--down-while") return options.downWhile = value, true;
  if (name == "--down-for") return ParseNumber(value, options.downFor, 0);
  return false;
}

}  // namespace

std::optional<ServerOptions> ServerOptions::Parse(int argc, const char* const* argv, std::string& error) {
  ServerOptions options;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) {
      error = "missing value after " + std::string(name);
      return std::nullopt;
    }
    if (!Apply(name, argv[i + 1], options)) {
      error = "bad option " + std::string(name) + " " + argv[i + 1];
      return std::nullopt;
    }
  }
  // This also catches either option given with an empty value, which Apply accepts.
  if (options.certFile.empty() || options.keyFile.empty()) {
    error = "--cert and --key are required";
    return std::nullopt;
  }
  return options;
}

const char* ServerOptions::Usage() {
  return "usage: levelserver --cert FILE --key FILE [--root DIR] [--port N (0: any)]\n"
         "       [--tracking-message TEXT | --tracking-body TEXT] [--delay-ms N] [--status N]\n"
         "       [--truncate BYTES] [--down-while FILE (503 while it exists)]\n"
         "       [--down-for N (503 for the first N requests)]\n";
}

}  // namespace levelserver
