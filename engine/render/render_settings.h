#pragma once
// Scene-wide look of the renderer: the ambient light and the shadow map's reach.
#include "engine/core/color.h"

namespace engine {

struct RenderSettings {
  // Ambient light from above and from below, while no light shines (a light brings its
  // own); normals in between blend the two, which keeps unlit sides readable in a bright flat style.
  Color ambientSky{0.5f, 0.53f, 0.58f, 1.0f};
  Color ambientGround{0.34f, 0.32f, 0.3f, 1.0f};
  float shadowDistance = 40.0f;  // shadows reach this far in front of the camera
  int shadowMapSize = 1024;      // texels along each side of the shadow map
};

}  // namespace engine
