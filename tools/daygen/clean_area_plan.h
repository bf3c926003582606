#pragma once
// Where the clean areas of the days lie, read from assets/days/clean_areas.json:
// the kinds (each a prefab that watches the dirt around it and the room it takes
// on the ground) and, per day number, the areas placed on that day. One file for
// all days, so the areas can be moved without touching the day descriptions.
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace daygen {

struct CleanAreaKind {
  std::string prefab;  // "cleaning/Manhole"
  double room = 0.0;   // radius on the ground that stations, props and other areas keep off
};

struct CleanAreaPlacement {
  std::string kind;
  glm::dvec2 at{0.0};
  std::string where;  // "clean_areas.json: days.6[0]", for messages
};

class CleanAreaPlan {
 public:
  // Throws DescriptionError naming the member when the file is broken, names a kind it
  // does not list or a prefab missing from prefabFolder.
  static CleanAreaPlan Load(const std::filesystem::path& file, const std::filesystem::path& prefabFolder);
  static CleanAreaPlan FromJson(const nlohmann::ordered_json& json, const std::string& source,
                                const std::filesystem::path& prefabFolder);

  const CleanAreaKind* Find(const std::string& kind) const;
  // The areas of a day number, in file order; empty for a day without any.
  const std::vector<CleanAreaPlacement>& For(int day) const;
  // Every day number the file places areas on.
  std::vector<int> Days() const;

 private:
  std::map<std::string, CleanAreaKind> kinds_;
  std::map<int, std::vector<CleanAreaPlacement>> days_;
};

}  // namespace daygen
