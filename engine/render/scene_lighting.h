#pragma once
// A scene's own light on the scene's main light: its colour, intensity and ambient,
// set when the scene starts. A scene loaded on top of another (a day on the game)
// tunes the light the other brought without a light of its own.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/data/component_registry.h"
#include "engine/render/render_settings.h"

namespace engine {

class SceneLighting : public Component {
 public:
  Color color = Color::White();
  float intensity = 1.0f;
  Color ambientSky = RenderSettings{}.ambientSky;
  Color ambientGround = RenderSettings{}.ambientGround;

  static void Describe(Fields<SceneLighting>& f);

  // Sets the main light, if there is one, to this lighting.
  void Apply() const;
  void Start() override { Apply(); }
};

}  // namespace engine
