/*
 * Enters the render components in the ComponentRegistry under their names, once per run however
 * often it is called.
 */
#include "engine/render/register_render_components.h"

#include "engine/data/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_lighting.h"

namespace engine {

void RegisterRenderComponents() {
  // A function-local static is initialised a single time, even with several threads calling, so
  // the lambda cannot register a type twice.
  static const bool registered = [] {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Camera>("Camera");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Light>("Light");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<SceneLighting>("SceneLighting");
    return true;
  }();
  (void)registered;
}

}  // namespace engine
