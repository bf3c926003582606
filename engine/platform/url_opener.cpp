#include "engine/platform/url_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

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

bool UrlOpener::IsWebAddress(std::string_view url) {
  if (!StartsWithNoCase(url, "https://") && !StartsWithNoCase(url, "http://")) return false;
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

bool UrlOpener::Open(std::string_view url) const {
  if (!IsWebAddress(url)) {
    Log::Warning("open url: refused \"" + std::string(url) + "\" (not an http or https address)");
    return false;
  }
  if (headless_) {
    Log::Info("open url: " + std::string(url));
    return true;
  }
  const std::string opener = FindOpener();
  if (opener.empty()) {
    Log::Warning("open url: xdg-open not found; cannot open " + std::string(url));
    return false;
  }
  Log::Info("open url: " + std::string(url));
  return Launch(opener, std::string(url));
}

}  // namespace engine
