#pragma once
// Builders for the objects and components of a scene file, so the place, prop
// and station writers say what they make rather than how JSON spells it.
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace daygen {

using Json = nlohmann::ordered_json;

class SceneJson {
 public:
  // A number rounded to millimetres, so computed places print short and the same everywhere;
  // whole numbers print without a fraction.
  static Json Number(double value);
  static Json Vector(const glm::dvec3& value);

  // {"name", "position"} with rotation and scale only when they are not the identity.
  static Json Object(const std::string& name, const glm::dvec3& position, double yawDegrees = 0.0,
                     const glm::dvec3& scale = glm::dvec3(1.0));
  // A built-in mesh in one flat colour.
  static Json MeshRenderer(const std::string& mesh, const std::string& color, bool shadows = true);
  static Json BoxCollider(const glm::dvec3& center, const glm::dvec3& size);
  // Adds a component or a child, creating the list on first use.
  static void AddComponent(Json& object, Json component);
  static void AddChild(Json& object, Json child);
};

}  // namespace daygen
