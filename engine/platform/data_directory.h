#pragma once
// Where the game keeps the player's data: store, saved files, outboxes.
#include <filesystem>

namespace engine {

// The explicit folder when one is given (the --data-dir option), else
// $XDG_DATA_HOME/washday, else ~/.local/share/washday. The folder is not created here.
std::filesystem::path DataDirectory(const std::filesystem::path& explicitFolder = {});

}  // namespace engine
