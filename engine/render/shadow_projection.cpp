/*
 * Fits a square orthographic box around a sphere that encloses the near part of the camera's view,
 * then snaps it to whole shadow texels.
 */
#include "engine/render/shadow_projection.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Casters up to this far beyond the covered sphere, toward the light, still cast into it.
constexpr float kCasterReach = 50.0f;

}  // namespace

glm::mat4 FitShadowProjection(const Camera& camera, const glm::vec3& lightDirection, float distance, int mapSize) {
  const float nearDepth = camera.nearClipPlane;
  // The smaller of far plane and distance wins, but stays beyond the near plane so the covered
  // slice keeps some depth.
  const float farDepth = std::max(nearDepth + 0.01f, std::min(camera.farClipPlane, distance));
  glm::vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 viewport{static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), i & 4 ? farDepth : nearDepth};
    corners[i] = camera.ViewportToWorldPoint(viewport);
  }
  glm::vec3 center(0.0f);
  for (const glm::vec3& corner : corners) center += corner / 8.0f;
  float radius = 0.0f;
  for (const glm::vec3& corner : corners) radius = std::max(radius, glm::length(corner - center));
  // Rounding up hides tiny float changes in the radius, which would otherwise alter the texel size
  // from frame to frame.
  radius = std::ceil(radius);

  const glm::vec3 direction = glm::normalize(lightDirection);
  // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
  // light uses z.
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), direction, up);
  // Snap the centre to the texel grid as the light sees it.
  const float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
  glm::vec3 snapped = glm::vec3(turn * glm::vec4(center, 1.0f));
  // With radius 32 and 1024 texels, a texel is 0.0625 wide and x = 10.1 snaps to 10.0625.
  snapped.x = std::floor(snapped.x / texel) * texel;
  snapped.y = std::floor(snapped.y / texel) * texel;
  center = glm::vec3(glm::inverse(turn) * glm::vec4(snapped, 1.0f));

  // The sphere then lies between depths kCasterReach and kCasterReach + 2 * radius, the far plane
  // used below.
  const glm::vec3 eye = center - direction * (radius + kCasterReach);
  const glm::mat4 view = glm::lookAt(eye, center, up);
  return glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach) * view;
}

}  // namespace engine
