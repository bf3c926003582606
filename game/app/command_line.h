#pragma once
// The options of the washday binary.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace washday {

struct CommandLine {
  bool headless = false;
  bool autoplay = false;  // the autopilot plays through the pointer and buttons
  long days = 0;          // stop once this many days are completed; 0: no limit
  float fixedDt = 0.0f;
  long seed = 1;  // under --fixed-dt every random source of the game draws from it
  long frames = 0;
  double seconds = 0.0;
  std::string dataDir;
  std::string assetsDir;
  std::string scene = "launcher";
  std::string reportFile;
  std::string settingsFile;                                    // merged over assets/settings.json
  std::vector<std::pair<std::string, std::string>> setValues;  // --set key=value, in order, over both
  std::string levelUrl;                                        // the level endpoint, over every setting
  std::string screenshotFile;                                  // the last frame as PNG at exit
  std::string launchUrl;                                       // the link the app was opened with
  bool help = false;
};

// Parses argv; on a bad option returns nothing and fills error with what is wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The usage text for --help and errors.
std::string UsageText();

}  // namespace washday
