/*
 * Maps points between world, view, clip, viewport and screen space for one camera. The two
 * matrices are computed afresh on each call from the transform, the fields and the render target's
 * size, so a change to any of them shows in the next conversion. Screen conversions scale by
 * pixelSize and go through the viewport ones, and rays are built from two unprojected points.
 * Enabling and disabling keep the camera in the shared list that main() searches.
 */
#include "engine/render/camera.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/enabled_components.h"
#include "engine/render/render_target.h"

namespace engine {

void Camera::Describe(Fields<Camera>& f) {
  f.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("clearColor", &Camera::clearColor)
      .Field("depth", &Camera::depth);
}

Camera* Camera::main() {
  const auto& cameras = EnabledComponents<Camera>::All();
  for (Camera* camera : cameras) {
    if (camera->object().tag() == "MainCamera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

// At least 1 x 1, so that aspect() and the screen conversions never divide by zero while the
// target has no size.
glm::ivec2 Camera::pixelSize() const { return glm::max(RenderTarget::Instance().size(), glm::ivec2(1)); }

float Camera::aspect() const {
  const glm::ivec2 size = pixelSize();
  return static_cast<float>(size.x) / static_cast<float>(size.y);
}

// Inverts the pose built from position and rotation; the object's scale plays no part. For an
// unrotated camera at the origin, a point at (0, 0, 5) lands at (0, 0, -5) in view space.
glm::mat4 Camera::worldToCameraMatrix() const {
  const glm::mat4 pose =
      glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  // GL's view space looks along -z; mirroring z turns our forward (+z) into that direction.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    // The height is fixed and the width follows the screen: size 5 on 540 x 960 gives a half width
    // of 5 * 0.5625 = 2.8125.
    const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  // In perspective w is the distance in front of the camera, so a point in the camera's own plane
  // divides by zero, and one behind it comes out mirrored with a negative z. Check z before using
  // x and y.
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {ndc * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  // The points of this viewport position on the near and far planes bound a line in
  // view space; the wanted point lies on it at view depth viewport.z.
  const glm::mat4 inverseProjection = glm::inverse(projectionMatrix());
  const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
  // Depth -1 is the near plane and +1 the far plane in GL's clip space. The inverse of a
  // perspective matrix leaves w other than 1, hence the division below.
  glm::vec4 nearPoint = inverseProjection * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverseProjection * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  // View depth is negative z, so with planes at 0.3 and 1000 a viewport.z of 0.3 gives t = 0 and
  // 1000 gives t = 1; distances outside the planes extrapolate along the same line.
  const float t = (-viewport.z - nearPoint.z) / (farPoint.z - nearPoint.z);
  const glm::vec4 view = nearPoint + (farPoint - nearPoint) * t;
  return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(glm::vec3(view), 1.0f));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 viewport = WorldToViewportPoint(world);
  return {glm::vec2(viewport) * glm::vec2(pixelSize()), viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint({glm::vec2(screen) / glm::vec2(pixelSize()), screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  return ViewportPointToRay(screen / glm::vec2(pixelSize()));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  // The second point lies one unit deeper at the same viewport position. In perspective the two
  // spread away from the axis; in an orthographic view they differ only in depth, so the rays run
  // parallel.
  const glm::vec3 origin = ViewportToWorldPoint({viewport, nearClipPlane});
  const glm::vec3 further = ViewportToWorldPoint({viewport, nearClipPlane + 1.0f});
  return {origin, glm::normalize(further - origin)};
}

void Camera::OnEnable() { EnabledComponents<Camera>::Add(*this); }
void Camera::OnDisable() { EnabledComponents<Camera>::Remove(*this); }

}  // namespace engine
