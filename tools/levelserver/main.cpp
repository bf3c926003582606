// levelserver: serves level documents and tracking replies over HTTPS on 127.0.0.1.
#include <cstdio>
#include <iostream>

#include "tools/levelserver/level_server.h"
#include "tools/levelserver/server_options.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = levelserver::ServerOptions::Parse(argc, argv, error);
  if (!options) {
    std::cerr << "levelserver: " << error << '\n' << levelserver::ServerOptions::Usage();
    return 2;
  }
  levelserver::LevelServer server(*options);
  if (!server.valid()) {
    std::cerr << "levelserver: cannot load the certificate " << options->certFile << " or key " << options->keyFile
              << '\n';
    return 1;
  }
  const int port = server.Bind();
  if (port < 0) {
    std::cerr << "levelserver: cannot listen on port " << options->port << '\n';
    return 1;
  }
  // Tests read this line to learn the port, so it goes out at once.
  std::cout << "listening on " << port << std::endl;
  return server.Run() ? 0 : 1;
}
