/*
 * Makes the JSON values that the prop and station builders assemble into a scene, omitting
 * optional members at their defaults. Each builder returns a separate value, which AddComponent or
 * AddChild then moves into its owner. Keys keep the order they are added in, so reordering
 * assignments changes the output.
 */
#include "tools/daygen/scene_json.h"

#include <cmath>

namespace daygen {

Json SceneJson::Number(double value) {
  const double rounded = std::round(value * 1000.0) / 1000.0;
  // 2.0004 becomes the integer 2, while 1.23456 becomes 1.235.
  if (rounded == std::floor(rounded)) return static_cast<long long>(rounded);  // also turns -0 into 0
  return rounded;
}

Json SceneJson::Vector(const glm::dvec3& value) {
  return Json::array({Number(value.x), Number(value.y), Number(value.z)});
}

Json SceneJson::Object(const std::string& name, const glm::dvec3& position, double yawDegrees,
                       const glm::dvec3& scale) {
  Json object = {{"name", name}, {"position", Vector(position)}};
  // The rounded yaw is compared, so a turn of 0.0004 degrees writes no rotation at all.
  if (Number(yawDegrees) != 0) object["rotation"] = Vector({0.0, yawDegrees, 0.0});
  if (scale != glm::dvec3(1.0)) object["scale"] = Vector(scale);
  return object;
}

Json SceneJson::MeshRenderer(const std::string& mesh, const std::string& color, bool shadows) {
  Json renderer = {{"type", "MeshRenderer"}, {"mesh", mesh}};
  if (!shadows) renderer["castShadows"] = false;
  renderer["materials"] = Json::array({{{"color", color}}});
  return renderer;
}

Json SceneJson::BoxCollider(const glm::dvec3& center, const glm::dvec3& size) {
  Json collider = {{"type", "BoxCollider"}};
  if (center != glm::dvec3(0.0)) collider["center"] = Vector(center);
  if (size != glm::dvec3(1.0)) collider["size"] = Vector(size);
  return collider;
}

// Indexing a missing key creates a null, which push_back turns into an array.
void SceneJson::AddComponent(Json& object, Json component) { object["components"].push_back(std::move(component)); }

void SceneJson::AddChild(Json& object, Json child) { object["children"].push_back(std::move(child)); }

}  // namespace daygen
