#pragma once
// Serves a folder of level documents and the tracking reply over HTTPS on loopback,
// with faults (delay, error status, cut body) that tests can switch on.
#include <atomic>
#include <memory>
#include <string>

#include "engine/platform/resources.h"
#include "tools/levelserver/server_options.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace levelserver {

class LevelServer {
 public:
  explicit LevelServer(ServerOptions options);
  ~LevelServer();

  // False when the certificate or key could not be loaded.
  bool valid() const;
  // Binds 127.0.0.1 on the configured port (0: any); returns the port, or -1.
  int Bind();
  // Answers requests until the process ends.
  bool Run();

 private:
  void Route();
  bool InjectFaults(httplib::Response& response) const;
  void ServeDocument(const httplib::Request& request, httplib::Response& response) const;
  void ServeTracking(httplib::Response& response) const;
  void Send(httplib::Response& response, std::string body, const std::string& contentType) const;

  ServerOptions options_;
  mutable std::atomic<int> requests_{0};  // requests answered so far, for --down-for
  engine::Resources documents_;
  std::unique_ptr<httplib::SSLServer> server_;
};

}  // namespace levelserver
