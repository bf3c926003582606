/*
 * Copies a scene's lighting values onto the main light, and lists them as named fields.
 */
#include "engine/render/scene_lighting.h"

#include "engine/render/light.h"

namespace engine {

void SceneLighting::Describe(Fields<SceneLighting>& f) {
  f.Field("color", &SceneLighting::color)
      .Field("intensity", &SceneLighting::intensity)
      .Field("ambientSky", &SceneLighting::ambientSky)
      .Field("ambientGround", &SceneLighting::ambientGround);
}

// Copies once per call, so later changes to these members need another Apply to reach the light.
void SceneLighting::Apply() const {
  Light* light = Light::main();
  if (!light) return;
  light->color = color;
  light->intensity = intensity;
  light->ambientSky = ambientSky;
  light->ambientGround = ambientGround;
}

}  // namespace engine
