#pragma once
// A camera: looks along its object's forward axis (+z) with its up axis (+y) up,
// through a perspective or orthographic projection. Converts between world points,
// viewport points (0..1, origin bottom-left) and screen points (pixels, origin
// bottom-left); the z of a viewport or screen point is the distance in front of the camera.
#include <glm/ext/vector_int2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ray.h"
#include "engine/data/component_registry.h"

namespace engine {

// What a camera clears before drawing: everything to its colour, only depth, or nothing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr std::array<const char*, 3> names{"SolidColor", "Depth", "Nothing"};
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the visible height, in world units
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color clearColor{0.55f, 0.8f, 0.95f, 1.0f};
  float depth = 0.0f;  // cameras draw from the lowest depth up

  static void Describe(Fields<Camera>& f);

  // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
  static Camera* main();

  // The screen it draws to, in pixels (the window's drawable size), and its width over height.
  glm::ivec2 pixelSize() const;
  float aspect() const;
  // World to view space, GL style (looking along -z), and view space to clip space.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  // Conversions between world points and viewport or screen points with their distance in front.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // The ray from the near plane through a screen point (pixels, origin bottom-left).
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
