#pragma once
// What a killed game left on disk, read without changing it: the store's integrity, the
// saved progress it holds (the model's own record, read without the game) and the
// bush-status file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/saved_progress.h"

namespace washday::stress {

struct LeftOnDisk {
  bool storeIntact = false;  // SQLite's integrity check passed
  std::string storeProblem;  // why not, for the report
  SavedProgress progress;
  std::string bushCopy;  // the store's copy of the bush statuses, as stored
  std::optional<std::vector<unsigned char>> bushFile;
};

// Reads the data folder of a game that is not running.
LeftOnDisk ReadLeftOnDisk(const std::filesystem::path& dataDir);

}  // namespace washday::stress
