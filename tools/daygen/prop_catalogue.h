#pragma once
// The props a day description may name ("tree", "bench", "car" …), read from
// assets/days/props.json: each is a few built-in meshes in flat colours, a
// footprint that stations and other props keep off, and an optional box
// collider that blocks walking and dirt (props without one are walkable decor).
#include <filesystem>
#include <glm/vec3.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/daygen/ground_rect.h"

namespace daygen {

// One visible piece of a prop; position, rotation and scale are kept as written.
struct PropPart {
  std::string name;
  std::string mesh;
  nlohmann::ordered_json position;
  nlohmann::ordered_json rotation;
  nlohmann::ordered_json scale;
  std::string color;
  bool tint = false;    // takes the placement's colour when it gives one
  bool shadows = true;  // flat decals cast none
};

struct PropBox {
  glm::dvec3 center{0.0};
  glm::dvec3 size{1.0};
};

struct PropKind {
  std::string name;
  glm::dvec2 half{0.0};  // footprint half extents at turn 0, in x and z
  bool decor = false;    // a walkable marking on the ground that takes no room
  std::optional<PropBox> collider;
  std::vector<PropPart> parts;

  // The footprint of the prop standing at `at`, turned by a multiple of 90 degrees.
  GroundRect Footprint(const glm::dvec2& at, int turn) const;
  // The plan view of its collider, if it has one.
  std::optional<GroundRect> Blocking(const glm::dvec2& at, int turn) const;
};

class PropCatalogue {
 public:
  // Throws DescriptionError naming the file and member.
  static PropCatalogue Load(const std::filesystem::path& file);
  static PropCatalogue FromJson(const nlohmann::ordered_json& json, const std::string& source);

  const PropKind* Find(const std::string& name) const;

 private:
  std::map<std::string, PropKind> kinds_;
};

}  // namespace daygen
