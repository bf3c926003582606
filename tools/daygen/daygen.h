#pragma once
// The day generator over the assets folder: reads the catalogues and every
// description under assets/days, checks each, and writes the scenes
// assets/scenes/day<n>.json. Nothing is written unless every day passes.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/daygen/day_description.h"
#include "tools/daygen/day_scene.h"

namespace daygen {

class Daygen {
 public:
  // The catalogues of assets/days, with station prefabs checked against assets/prefabs,
  // and the player's start from the object "Player" of assets/scenes/game.json.
  static Catalogues LoadCatalogues(const std::filesystem::path& assets);
  // Every "day<n>.json" of assets/days, by day number.
  static std::vector<DayDescription> LoadDays(const std::filesystem::path& assets);

  // Checks every day and writes its scene into the scenes folder; throws DescriptionError
  // listing every problem when any day fails its check or a file cannot be written.
  static std::vector<std::string> Generate(const std::filesystem::path& assets, const std::filesystem::path& scenes);
};

}  // namespace daygen
