#pragma once
// A directional light: shines along its object's forward axis with a colour and
// an intensity, and may cast shadows from renderers that cast them. The scene's
// ambient light from above and below comes with it.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/data/component_registry.h"
#include "engine/render/render_settings.h"

namespace engine {

class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1.0f;
  bool shadows = false;
  float shadowStrength = 0.5f;  // how much of the light a shadow takes away, 0..1
  Color ambientSky = RenderSettings{}.ambientSky;
  Color ambientGround = RenderSettings{}.ambientGround;

  static void Describe(Fields<Light>& f);

  // The light the scene is lit by: the first enabled one; nullptr if none.
  static Light* main();
  glm::vec3 direction() const { return transform().forward(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
