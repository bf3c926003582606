#pragma once
// The level server's command line.
#include <filesystem>
#include <optional>
#include <string>

namespace levelserver {

struct ServerOptions {
  int port = 8443;                          // 0: any free port, printed on start
  std::filesystem::path certFile;           // PEM certificate
  std::filesystem::path keyFile;            // PEM private key
  std::filesystem::path root = ".";         // folder of level documents
  std::string trackingMessage;              // "message" of every /apps/tracking/ reply
  std::optional<std::string> trackingBody;  // the whole tracking reply instead (e.g. not JSON)
  int delayMs = 0;                          // wait before every answer
  int forcedStatus = 0;                     // answer every request with this status when non-zero
  long truncateBytes = -1;                  // announce the whole body but send only this many bytes
  std::filesystem::path downWhile;          // while this file exists, every request gets 503
  int downFor = 0;                          // the first this many requests get 503

  // Reads the options; on a mistake, nothing and a message in error.
  static std::optional<ServerOptions> Parse(int argc, const char* const* argv, std::string& error);
  // The usage text for --help and for mistakes.
  static const char* Usage();
};

}  // namespace levelserver
