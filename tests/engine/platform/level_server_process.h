#pragma once
// The level server run as a child of a test, on a free loopback port, with a
// self-signed certificate made by the openssl command.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/platform/child_process.h"

namespace engine::test {

class LevelServerProcess {
 public:
  // Starts the server on the folder with any extra options (faults); check running().
  LevelServerProcess(const std::filesystem::path& certificateFolder, const std::filesystem::path& root,
                     const std::vector<std::string>& extraOptions = {});

  // Makes cert.pem and key.pem for localhost and 127.0.0.1 in the folder.
  static bool MakeCertificate(const std::filesystem::path& folder);

  bool running() const { return port_ > 0; }
  int port() const { return port_; }
  // "https://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path) const;
  void Stop();

 private:
  std::unique_ptr<ChildProcess> process_;
  int port_ = 0;
};

}  // namespace engine::test
