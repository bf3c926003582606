#include "engine/platform/app_paths.h"

namespace engine {
namespace {

std::filesystem::path& Folder() {
  // Until the app chooses its folder, a neutral one in the temporary directory.
  static std::filesystem::path folder = std::filesystem::temp_directory_path() / "persistent-data";
  return folder;
}

}  // namespace

void SetPersistentDataPath(const std::filesystem::path& folder) { Folder() = folder; }

const std::filesystem::path& PersistentDataPath() { return Folder(); }

}  // namespace engine
