#pragma once
// Which stations are instances of a prefab, read from assets/days/stations.json:
// for a station kind ("DustBox", "Boost", "Carry", "Client", "Upgrade",
// "EnergyPutPoint") the prefab and the components on its root whose "index"
// (and, for boosts, "kind") the generator sets. A kind that is not listed is
// written as an empty object with the station's name, until its prefab exists.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace daygen {

struct StationPrefab {
  std::string prefab;                        // "stations/DustBox"
  std::vector<std::string> indexComponents;  // given the station's slot as "index"
  std::string kindComponent;                 // given a boost's kind as "kind"; empty for none
};

class StationPrefabs {
 public:
  // Throws DescriptionError when the file is broken or names a prefab missing from prefabFolder.
  static StationPrefabs Load(const std::filesystem::path& file, const std::filesystem::path& prefabFolder);
  static StationPrefabs FromJson(const nlohmann::ordered_json& json, const std::string& source,
                                 const std::filesystem::path& prefabFolder);

  // The prefab of a station kind, or nullptr when it is written as an empty object.
  const StationPrefab* Find(const std::string& kind) const;

 private:
  std::map<std::string, StationPrefab> prefabs_;
};

}  // namespace daygen
