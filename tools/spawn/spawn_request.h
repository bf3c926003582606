#pragma once
// What one run of the spawn tool is asked to do, read from its command line:
//   spawn scatter --scene FILE --target PATH --prefab NAME --count N [--height H] [--seed S] [--assets DIR]
//   spawn grid --scene FILE --target PATH --prefabs NAME,NAME… --distance D [--scale S] [--seed S] [--assets DIR]
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace spawn {

struct SpawnRequest {
  enum class Kind { Scatter, Grid };
  static constexpr const char* kUsage =
      "usage: spawn scatter --scene FILE --target PATH --prefab NAME --count N [--height H] [--seed S] [--assets DIR]\n"
      "       spawn grid --scene FILE --target PATH --prefabs NAME,NAME... --distance D [--scale S] [--seed S]"
      " [--assets DIR]\n";

  Kind kind = Kind::Scatter;
  std::filesystem::path scene;
  std::filesystem::path assets;      // where prefabs are read; default the scene's assets folder
  std::string target;                // object path in the scene: "Ground" or "Props/Bench0"
  std::vector<std::string> prefabs;  // one for a scatter
  int count = 0;
  float height = 0.0f;
  float distance = 0.0f;
  float scale = 1.0f;
  uint32_t seed = 1;  // the same seed gives the same pieces

  // Throws SpawnError naming the option, with the usage, for a missing or malformed option.
  static SpawnRequest FromArguments(const std::vector<std::string>& arguments);
};

}  // namespace spawn
