#pragma once
// Where the game keeps the player's data: store, saved files, outboxes.
#include <filesystem>
#include <string_view>

namespace engine {

// The explicit folder when one is given (a command-line option), else $XDG_DATA_HOME/<app>,
// else ~/.local/share/<app>, where app is the folder name the app passes. The folder is
// not created here.
std::filesystem::path DataDirectory(std::string_view app, const std::filesystem::path& explicitFolder = {});

}  // namespace engine
