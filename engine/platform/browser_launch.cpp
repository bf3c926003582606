#include "engine/platform/browser_launch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

// The opener's full path from PATH, looked up before forking so the child only execs.
std::string FindOpener() {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / "xdg-open";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
  }
  return {};
}

// Forks twice so the browser launcher is adopted by init and never left as a zombie;
// between fork and exec only async-signal-safe calls are made.
bool Launch(const std::string& opener, const std::string& url) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::fork() == 0) {
      char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
      ::execv(opener.c_str(), argv);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

}  // namespace

bool LaunchBrowser(const std::string& url) {
  const std::string opener = FindOpener();
  if (opener.empty()) {
    Log::Warning("open url: xdg-open not found; cannot open " + url);
    return false;
  }
  Log::Info("open url: " + url);
  return Launch(opener, url);
}

}  // namespace engine
