/*
 * Turns the enabled components into a RenderFrame. Mesh renderers become a flat list of items,
 * each with a world-space bounding sphere; every camera then gets its own batches from that list
 * and its frustum, while the shadow batches are built from the whole list. The light is fitted to
 * the first camera in drawing order, so the cameras are sorted before the light is read. Particles
 * come last, grouped by material into ranges of one shared array.
 */
#include "engine/render/render_frame.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <unordered_map>

#include "engine/core/bounds.h"
#include "engine/render/enabled_components.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shadow_projection.h"

namespace engine {
namespace {

// The sort is stable, so cameras of equal depth keep the order in which the enabled list holds
// them.
std::vector<const Camera*> CamerasInDrawingOrder() {
  std::vector<const Camera*> cameras(EnabledComponents<Camera>::All().begin(), EnabledComponents<Camera>::All().end());
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

CameraView ViewOf(const Camera& camera, const std::vector<RenderItem>& items) {
  CameraView view{camera.worldToCameraMatrix(),
                  camera.projectionMatrix(),
                  camera.transform().right(),
                  camera.transform().up(),
                  camera.clearFlags,
                  camera.clearColor,
                  {}};
  // Projection times view gives a frustum in world space, the space the items' bounding spheres
  // are in.
  const Frustum frustum(view.projection * view.view);
  view.draws = BuildDrawBatches(items, &frustum);
  return view;
}

// A sphere around a mesh in its own space: the centre of its box, and half the box's diagonal.
glm::vec4 LocalSphere(const MeshData& mesh) {
  Bounds bounds;
  for (const glm::vec3& position : mesh.positions) bounds.Encapsulate(position);
  return {bounds.center(), glm::length(bounds.size()) * 0.5f};
}

// What a decal reads per instance: its colour, and its pattern in w.
glm::vec4 DecalLook(const Material& material, const MaterialPropertyBlock* block) {
  // The colour's alpha is dropped because w carries the pattern. An unset colour gives white, an
  // unset pattern 0.
  const glm::vec4 color = FindProperty(material, block, "_Color").value_or(glm::vec4(1.0f));
  const float pattern = FindProperty(material, block, "_Pattern").value_or(glm::vec4(0.0f)).x;
  return {color.r, color.g, color.b, pattern};
}

// Makes one item per renderer and non-null material, so a mesh with two materials gives two items
// with the same matrix and sphere.
std::vector<RenderItem> CollectItems() {
  std::vector<RenderItem> items;
  items.reserve(EnabledComponents<MeshRenderer>::All().size());
  std::unordered_map<const MeshData*, glm::vec4> spheres;  // each mesh measured once per frame
  for (const MeshRenderer* renderer : EnabledComponents<MeshRenderer>::All()) {
    if (!renderer->mesh) continue;
    auto [known, added] = spheres.try_emplace(renderer->mesh.get());
    if (added) known->second = LocalSphere(*renderer->mesh);
    const glm::mat4 model = renderer->transform().localToWorldMatrix();
    const glm::vec3 center = glm::vec3(model * glm::vec4(glm::vec3(known->second), 1.0f));
    // A sphere cannot stretch with the mesh, so its radius grows by the longest axis scale: a unit
    // cube's 0.866 under scale (2, 1, 1) becomes about 1.73. A smaller factor could leave parts of
    // the mesh outside the sphere.
    const float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    for (const auto& material : renderer->materials) {
      if (!material) continue;
      const MaterialPropertyBlock* block = renderer->propertyBlock();
      const glm::vec4 look = material->shader() == ShaderKind::Decal ? DecalLook(*material, block) : glm::vec4(1.0f);
      items.push_back(
          {renderer->mesh, material, block, model, renderer->castShadows, center, known->second.w * scale, look});
    }
  }
  return items;
}

// Without a camera there is no view to fit the shadow map to, so shadows go off, their strength
// becomes 0 and the projection stays identity.
LightView LightOf(const Light& light, const Camera* sceneCamera, const RenderSettings& settings) {
  LightView view;
  view.towardLight = -glm::normalize(light.direction());
  view.radiance = glm::vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
  view.ambientSky = light.ambientSky;
  view.ambientGround = light.ambientGround;
  view.shadows = light.shadows && sceneCamera != nullptr;
  view.shadowStrength = view.shadows ? std::clamp(light.shadowStrength, 0.0f, 1.0f) : 0.0f;
  if (view.shadows) {
    view.shadowViewProjection =
        FitShadowProjection(*sceneCamera, light.direction(), settings.shadowDistance, settings.shadowMapSize);
  }
  return view;
}

void CollectParticles(RenderFrame& frame) {
  // Systems sharing a material draw in one call; the batches keep the order materials first appear in.
  std::vector<const Material*> order;
  // Keyed by address, which says nothing about drawing order and can differ between runs, hence
  // the separate list above. Systems without a material share the null key.
  std::map<const Material*, std::vector<const ParticleSystem*>> byMaterial;
  for (const ParticleSystem* system : EnabledComponents<ParticleSystem>::All()) {
    // Skipped before the map is touched, so each material listed has at least one live particle
    // and front() below has an element.
    if (system->particles().empty()) continue;
    auto& systems = byMaterial[system->material.get()];
    if (systems.empty()) order.push_back(system->material.get());
    systems.push_back(system);
  }
  for (const Material* material : order) {
    const auto& systems = byMaterial[material];
    ParticleBatch batch{systems.front()->material, static_cast<uint32_t>(frame.particles.size()), 0};
    for (const ParticleSystem* system : systems) {
      for (const Particle& particle : system->particles()) {
        frame.particles.push_back({system->WorldPosition(particle), particle.size, system->CurrentColor(particle)});
      }
    }
    // Ranges follow one another without gaps: 5 particles of a first material and 4 of a second
    // give (first 0, count 5) and (first 5, count 4).
    batch.count = static_cast<uint32_t>(frame.particles.size()) - batch.first;
    frame.particleBatches.push_back(batch);
  }
}

}  // namespace

RenderFrame CollectRenderFrame(const RenderSettings& settings, glm::ivec2 size, const DrawList2D* overlay,
                               const WorldDrawList* worldOverlay) {
  RenderFrame frame;
  // A zero or negative side is raised to one pixel.
  frame.size = glm::max(size, glm::ivec2(1));
  frame.settings = settings;
  frame.overlay = overlay;
  frame.worldOverlay = worldOverlay;
  const std::vector<const Camera*> cameras = CamerasInDrawingOrder();
  const std::vector<RenderItem> items = CollectItems();
  for (const Camera* camera : cameras) frame.cameras.push_back(ViewOf(*camera, items));
  if (const Light* light = Light::main()) {
    frame.light = LightOf(*light, cameras.empty() ? nullptr : cameras.front(), settings);
    // Takes the items unculled, since a mesh outside the camera's view can still throw a shadow
    // into it.
    if (frame.light.shadows) frame.shadowCasters = BuildShadowBatches(items);
  } else {
    // LightView starts with radiance 1, so it has to be cleared here to leave only the ambient
    // light.
    frame.light.radiance = glm::vec3(0.0f);
    frame.light.ambientSky = settings.ambientSky;
    frame.light.ambientGround = settings.ambientGround;
  }
  CollectParticles(frame);
  return frame;
}

}  // namespace engine
