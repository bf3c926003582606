#pragma once
// A day scene as the dirt baker sees it: the place (ground, walls, props) that
// the dummies fall onto, and the spots of the stations, which are left out of
// the bake and kept mostly clear of dirt. Leaving the stations (and the energy
// put points, which need no room) out keeps their prefabs' game components out
// of the tool, and a change to a station never moves the dirt.
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bake {

// Ground to keep clear: a circle in the plan view (x, z).
struct KeepOut {
  glm::vec2 at{0.0f};
  float radius = 0.0f;
};

class DayGround {
 public:
  // Splits a scene file's text; throws BakeError naming the scene when it is not a scene file.
  static DayGround FromSceneText(const std::string& text, const std::string& sceneName);

  // The scene file's text without the stations.
  std::string PlaceText() const { return place_.dump(); }
  const std::vector<KeepOut>& keepOuts() const { return keepOuts_; }

 private:
  // Whether a root object of a day scene is a station (or the energy put points).
  static bool IsStation(const std::string& name);

  nlohmann::json place_;
  std::vector<KeepOut> keepOuts_;
};

}  // namespace bake
