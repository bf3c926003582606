#include "engine/platform/data_directory.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

// An environment folder counts only when absolute, as the XDG rules ask.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::filesystem::path folder(value);
  return folder.is_absolute() ? folder : std::filesystem::path{};
}

}  // namespace

std::filesystem::path DataDirectory(std::string_view app, const std::filesystem::path& explicitFolder) {
  if (!explicitFolder.empty()) return explicitFolder;
  if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / app;
  if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / app;
  // No home at all (a bare service account): keep the data beside the working folder.
  return std::filesystem::current_path() / (std::string(app) + "-data");
}

}  // namespace engine
