#include "tools/levelserver/level_server.h"

#include <filesystem>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

namespace levelserver {

LevelServer::LevelServer(ServerOptions options)
    : options_(std::move(options)),
      server_(std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str())) {
  documents_.SetRoot(options_.root);
  Route();
}

LevelServer::~LevelServer() = default;

bool LevelServer::valid() const { return server_->is_valid(); }

int LevelServer::Bind() {
  if (options_.port == 0) return server_->bind_to_any_port("127.0.0.1");
  return server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
}

bool LevelServer::Run() { return server_->listen_after_bind(); }

void LevelServer::Route() {
  server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
    return InjectFaults(response) ? httplib::Server::HandlerResponse::Handled
                                  : httplib::Server::HandlerResponse::Unhandled;
  });
  server_->Get("/apps/tracking/",
               [this](const httplib::Request&, httplib::Response& response) { ServeTracking(response); });
  server_->Get(
      ".*", [this](const httplib::Request& request, httplib::Response& response) { ServeDocument(request, response); });
}

// Waits first when asked, then answers with the forced status instead of routing.
bool LevelServer::InjectFaults(httplib::Response& response) const {
  if (options_.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options_.delayMs));
  // A server that is "down" keeps its port, so a test can bring it back without a race.
  std::error_code ec;
  const bool downNow = requests_.fetch_add(1) < options_.downFor;
  if (downNow || (!options_.downWhile.empty() && std::filesystem::exists(options_.downWhile, ec))) {
    response.status = 503;
    Send(response, "down for the test\n", "text/plain");
    return true;
  }
  if (options_.forcedStatus == 0) return false;
  response.status = options_.forcedStatus;
  Send(response, "status " + std::to_string(options_.forcedStatus) + " by request\n", "text/plain");
  return true;
}

// "/gleamfolk/data_v6_def.json" is the file of that name below the root; the query
// string is not part of the path, and names that leave the root are not found.
void LevelServer::ServeDocument(const httplib::Request& request, httplib::Response& response) const {
  const std::string name = request.path.empty() ? "" : request.path.substr(1);
  const auto bytes = documents_.LoadBinary(name);
  if (!bytes) {
    response.status = 404;
    Send(response, "not found\n", "text/plain");
    return;
  }
  const bool json = name.ends_with(".json");
  Send(response, std::string(bytes->begin(), bytes->end()), json ? "application/json" : "application/octet-stream");
}

void LevelServer::ServeTracking(httplib::Response& response) const {
  if (options_.trackingBody) {
    Send(response, *options_.trackingBody, "application/json");
    return;
  }
  Send(response, nlohmann::json{{"message", options_.trackingMessage}}.dump(), "application/json");
}

// With --truncate the reply announces the whole length but the connection closes
// after the given number of bytes, as a dropped transfer would.
void LevelServer::Send(httplib::Response& response, std::string body, const std::string& contentType) const {
  if (options_.truncateBytes < 0) {
    response.set_content(body, contentType);
    return;
  }
  const size_t length = body.size();
  const size_t sent = std::min(length, static_cast<size_t>(options_.truncateBytes));
  auto shared = std::make_shared<std::string>(std::move(body));
  response.set_content_provider(length, contentType, [shared, sent](size_t offset, size_t, httplib::DataSink& sink) {
    if (offset >= sent) return false;
    sink.write(shared->data() + offset, sent - offset);
    return true;
  });
}

}  // namespace levelserver
