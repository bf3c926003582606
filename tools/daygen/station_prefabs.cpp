/*
 * Loads the table from station kind to prefab and checks it while reading, so errors surface
 * before any scene is built. FromJson accepts known kinds only and passes each entry to
 * ReadPrefab, which also looks for the prefab's file on disk. Even the in-memory route therefore
 * needs a real prefab folder.
 */
#include "tools/daygen/station_prefabs.h"

#include <set>

#include "tools/daygen/json_file.h"
#include "tools/daygen/json_member.h"

namespace daygen {
namespace {

// Matched exactly, case included. A misspelt kind is refused here instead of leaving its station
// an empty object.
const std::set<std::string> kStationKinds = {"Client", "Upgrade", "DustBox", "Carry", "Boost", "EnergyPutPoint"};

StationPrefab ReadPrefab(const JsonMember& entry, const std::filesystem::path& prefabFolder) {
  StationPrefab read;
  read.prefab = entry["prefab"].Text();
  // The name carries no extension: "stations/DustBox" is looked up as stations/DustBox.json under
  // the folder.
  if (!std::filesystem::exists(prefabFolder / (read.prefab + ".json"))) {
    entry["prefab"].Fail("names \"" + read.prefab + "\", which is not in " + prefabFolder.string());
  }
  // Both members are optional; left empty, they make the station builder write no slot or kind.
  if (entry.Has("index")) {
    for (const JsonMember& component : entry["index"].Elements()) read.indexComponents.push_back(component.Text());
  }
  if (entry.Has("kind")) read.kindComponent = entry["kind"].Text();
  return read;
}

}  // namespace

StationPrefabs StationPrefabs::Load(const std::filesystem::path& file, const std::filesystem::path& prefabFolder) {
  return FromJson(JsonFile::Read(file), file.filename().string(), prefabFolder);
}

StationPrefabs StationPrefabs::FromJson(const nlohmann::ordered_json& json, const std::string& source,
                                        const std::filesystem::path& prefabFolder) {
  const JsonMember root(json, source);
  StationPrefabs prefabs;
  for (const std::string& kind : root.Keys()) {
    if (!kStationKinds.count(kind)) root[kind].Fail("is not a station kind");
    prefabs.prefabs_[kind] = ReadPrefab(root[kind], prefabFolder);
  }
  return prefabs;
}

const StationPrefab* StationPrefabs::Find(const std::string& kind) const {
  const auto found = prefabs_.find(kind);
  return found == prefabs_.end() ? nullptr : &found->second;
}

}  // namespace daygen
