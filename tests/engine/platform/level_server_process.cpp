/*
 * Runs the level server as a child process and learns its port from the first line it prints. The
 * certificate must be in its folder before the constructor runs, since the server is given those
 * paths at once.
 */
#include "tests/engine/platform/level_server_process.h"

#include <signal.h>

namespace engine::test {

LevelServerProcess::LevelServerProcess(const std::filesystem::path& certificateFolder,
                                       const std::filesystem::path& root,
                                       const std::vector<std::string>& extraOptions) {
  // Port 0 lets the system pick a free port, so tests running side by side do not collide.
  std::vector<std::string> argv = {LEVELSERVER,
                                   "--port",
                                   "0",
                                   "--cert",
                                   (certificateFolder / "cert.pem").string(),
                                   "--key",
                                   (certificateFolder / "key.pem").string(),
                                   "--root",
                                   root.string()};
  argv.insert(argv.end(), extraOptions.begin(), extraOptions.end());
  process_ = std::make_unique<ChildProcess>(argv);
  const auto line = process_->ReadLine();
  const std::string prefix = "listening on ";
  // For "listening on 8443" the port becomes 8443. With no line, or another one, it stays 0 and
  // running() is false.
  if (line && line->starts_with(prefix)) port_ = std::stoi(line->substr(prefix.size()));
}

bool LevelServerProcess::MakeCertificate(const std::filesystem::path& folder) {
  // The key is left without a passphrase, so nothing has to be typed at start. The IP entry is
  // needed because Url names the host by address.
  return RunToEnd({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-days", "2", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", (folder / "key.pem").string(), "-out",
                   (folder / "cert.pem").string()});
}

std::string LevelServerProcess::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void LevelServerProcess::Stop() {
  process_->Kill(SIGTERM);
  // Waiting after the signal reaps the child, so none is left as a zombie.
  process_->Wait();
}

}  // namespace engine::test
