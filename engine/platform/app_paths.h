#pragma once
// The folder this run keeps the player's files in, chosen once at start.
#include <filesystem>

namespace engine {

void SetPersistentDataPath(const std::filesystem::path& folder);
// The data folder of this run; the app joins its file names ("/save.bytes") to it.
const std::filesystem::path& PersistentDataPath();

}  // namespace engine
