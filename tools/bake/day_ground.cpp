/*
 * Splits a day scene's JSON into the place to bake and the circles to keep clear of dirt.
 * FromSceneText checks the text, then sorts the root objects by name through IsStation: a station
 * leaves at most a circle behind, while the rest are copied unchanged. Only the "objects" list is
 * carried over, so other top-level keys of the scene are dropped.
 */
#include "tools/bake/day_ground.h"

#include <array>

#include "tools/bake/bake_error.h"

namespace bake {
namespace {

constexpr float kDustBoxRoom = 2.4f;  // the box, and the player walking up to it
constexpr float kStationRoom = 1.6f;
constexpr const char* kEnergyPoints = "EnergyPutPoints";
// The clean areas only watch the dirt: they are walked over and take no room from it.
constexpr const char* kCleanAreas = "CleanAreas";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

glm::vec2 PlanPosition(const nlohmann::json& object) {
  const auto position = object.find("position");
  // A position that is missing or not three long counts as the origin, so its station still keeps
  // a circle clear there.
  if (position == object.end() || !position->is_array() || position->size() != 3) return glm::vec2(0.0f);
  return {(*position)[0].get<float>(), (*position)[2].get<float>()};
}

}  // namespace

bool DayGround::IsStation(const std::string& name) {
  static const std::array<const char*, 4> kSlotted = {"DustBox", "Carry", "Boost", "Upgrade"};
  if (name == "Client" || name == kEnergyPoints) return true;
  // These match as prefixes, so "DustBox2" is a station too, while the two names above must match
  // exactly.
  for (const char* prefix : kSlotted) {
    if (StartsWith(name, prefix)) return true;
  }
  return false;
}

DayGround DayGround::FromSceneText(const std::string& text, const std::string& sceneName) {
  nlohmann::json scene;
  try {
    scene = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number out of range
    throw BakeError("scene " + sceneName + " is not valid JSON: " + error.what());
  }
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    throw BakeError("scene " + sceneName + " is not a scene file: it has no \"objects\" list");
  }
  DayGround ground;
  ground.place_ = {{"objects", nlohmann::json::array()}};
  for (const nlohmann::json& object : scene["objects"]) {
    const std::string name = object.value("name", "");
    // Left out of the place as well, not just of the circles.
    if (name == kCleanAreas) continue;
    if (!IsStation(name)) {
      ground.place_["objects"].push_back(object);
    } else if (name != kEnergyPoints) {
      ground.keepOuts_.push_back({PlanPosition(object), StartsWith(name, "DustBox") ? kDustBoxRoom : kStationRoom});
    }
  }
  return ground;
}

}  // namespace bake
