#pragma once
// The compact description of one day's place that daygen turns into the scene
// "day" + n: the kind of place and its size, the props standing in it, and where
// the client, the upgrade station, the dust boxes, carry and boost stations and
// the eight energy put points are. Points are [x, z] on the ground, whose centre
// is the origin, where the player starts.
#include <filesystem>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace daygen {

struct PropPlacement {
  std::string kind;
  glm::dvec2 at{0.0};
  int turn = 0;                      // degrees about the vertical: 0, 90, 180 or 270
  std::optional<std::string> color;  // for the parts that take a tint
  std::string where;                 // "props[3]", for messages
};

struct StationPlacement {
  std::string name;  // the object name: "Client", "DustBox0", "Boost1" …
  std::string kind;  // the station kind: "Client", "DustBox" …
  int slot = -1;     // 0 … 7 for stations with slots, -1 for the client and the upgrade station
  glm::dvec2 at{0.0};
  std::string boostKind;  // Range, Speed, Capacity1 or Capacity2, for boosts
  std::string where;
};

struct DayDescription {
  static constexpr int kEnergyPoints = 8;
  static constexpr int kMostSlots = 8;

  std::string source;  // file name, for messages
  int day = 0;
  std::string place;
  glm::dvec2 size{0.0};  // of the ground, x by z
  std::vector<PropPlacement> props;
  std::vector<StationPlacement> stations;  // client, upgrade, dust boxes, carries, boosts
  std::vector<glm::dvec2> energy;          // put points 0 … 7

  // Throws DescriptionError naming the file and member.
  static DayDescription Load(const std::filesystem::path& file);
  static DayDescription FromJson(const nlohmann::ordered_json& json, const std::string& source);
};

}  // namespace daygen
