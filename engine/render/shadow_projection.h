#pragma once
// Where the shadow map looks: an orthographic view along the light that holds the
// part of the camera's view within the shadow distance.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/camera.h"

namespace engine {

// World to the shadow map's clip space. The covered box keeps its size and moves in
// whole texels while the camera moves, so shadow edges do not shimmer.
glm::mat4 FitShadowProjection(const Camera& camera, const glm::vec3& lightDirection, float distance, int mapSize);

}  // namespace engine
