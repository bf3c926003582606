#pragma once
// What a killed game left on disk, read without changing it: the store's integrity and
// the saved fields that describe progress, and the bush-status file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace washday::stress {

struct SavedProgress {
  bool storeIntact = false;  // SQLite's integrity check passed
  std::string storeProblem;  // why not, for the report
  int lap = 0;
  int dayIndex = 0;
  int dayFirst = 0;
  int sticked = 0;
  int money = 0;
  std::string bushCopy;  // the store's copy of the bush statuses, as stored
  std::optional<std::vector<unsigned char>> bushFile;
};

// Reads the data folder of a game that is not running.
SavedProgress ReadSavedProgress(const std::filesystem::path& dataDir);

}  // namespace washday::stress
