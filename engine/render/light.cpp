/*
 * Lists a light among the enabled components for as long as it is on, which lets main find the
 * scene's light, and describes its data fields by name.
 */
#include "engine/render/light.h"

#include "engine/render/enabled_components.h"

namespace engine {

void Light::Describe(Fields<Light>& f) {
  f.Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("ambientSky", &Light::ambientSky)
      .Field("ambientGround", &Light::ambientGround);
}

// Further enabled lights are ignored, and the answer can change whenever a light is switched on or
// off.
Light* Light::main() {
  const auto& lights = EnabledComponents<Light>::All();
  return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() { EnabledComponents<Light>::Add(*this); }
void Light::OnDisable() { EnabledComponents<Light>::Remove(*this); }

}  // namespace engine
