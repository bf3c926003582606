#pragma once
// The kinds of place a day can be ("yard", "street", "plaza", "parking",
// "rooftop" …), read from assets/days/places.json: the colours of the ground
// and its surroundings, the walls that close the place, and an optional row of
// buildings behind the far wall.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace daygen {

struct WallStyle {
  std::string color;
  double height = 1.0;
  double thickness = 0.3;
};

// Houses along the far side, outside the walls: widths, heights and colours taken in turn.
struct BackdropStyle {
  std::vector<std::string> colors;
  std::vector<double> heights;
  double width = 5.0;
  double depth = 4.0;
};

// The sun and sky of a place: the light's colour and intensity, the ambient from above and below.
struct LightStyle {
  std::string sun;
  double intensity = 1.0;
  std::string sky;
  std::string ground;
};

struct PlaceStyle {
  std::optional<LightStyle> light;
  std::string ground;
  std::string surroundings;
  WallStyle wall;
  std::optional<BackdropStyle> backdrop;
};

class PlaceStyles {
 public:
  // Throws DescriptionError naming the file and member.
  static PlaceStyles Load(const std::filesystem::path& file);
  static PlaceStyles FromJson(const nlohmann::ordered_json& json, const std::string& source);

  const PlaceStyle* Find(const std::string& place) const;

 private:
  std::map<std::string, PlaceStyle> styles_;
};

}  // namespace daygen
