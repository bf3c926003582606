#include "game/presentation/prop_fade_code.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace washday {
namespace {

// Heights above the character's feet that the camera must see: legs, chest and head.
constexpr float kSightHeights[] = {0.5f, 1.1f, 1.7f};
// How far short of the body the sight lines end, in world units.
constexpr float kBodyClearance = 0.6f;

engine::Bounds RenderedBounds(const engine::Object& prop) {
  engine::Bounds bounds = engine::Bounds::Empty();
  for (const engine::MeshRenderer* renderer : prop.GetComponentsInChildren<engine::MeshRenderer>()) {
    bounds.Encapsulate(renderer->bounds());
  }
  return bounds;
}

// A see-through copy of a shared material, drawn over the scene.
std::shared_ptr<engine::Material> SeeThrough(const engine::Material& shared) {
  auto copy = std::make_shared<engine::Material>(shared);
  copy->SetTransparent(true);
  return copy;
}

}  // namespace

void PropFadeCode::Describe(engine::Fields<PropFadeCode>& fields) {
  fields.Field("propsName", &PropFadeCode::propsName)
      .Field("targetName", &PropFadeCode::targetName)
      .Field("fadedAlpha", &PropFadeCode::fadedAlpha)
      .Field("fadeSeconds", &PropFadeCode::fadeSeconds);
}

void PropFadeCode::LateUpdate() {
  if (!_props || !_target) FindProps();
  const engine::Camera* camera = engine::Camera::main();
  if (!_target || !camera) return;
  const glm::vec3 eye = camera->transform().position();
  const glm::vec3 feet = _target->transform().position();
  const float step = world().time().deltaTime * (1.0f - fadedAlpha) / std::max(fadeSeconds, 1e-3f);
  for (Prop& prop : _list) {
    if (!prop.object) continue;
    const float goal = InTheWay(prop, eye, feet) ? fadedAlpha : 1.0f;
    prop.opacity = prop.opacity < goal ? std::min(goal, prop.opacity + step) : std::max(goal, prop.opacity - step);
    Draw(prop);
  }
}

float PropFadeCode::Opacity(const engine::Object& prop) const {
  for (const Prop& each : _list) {
    if (each.object.get() == &prop) return each.opacity;
  }
  return 1.0f;
}

// The day scene comes after the game scene: both are looked for until they are there.
void PropFadeCode::FindProps() {
  _target = world().Find(targetName);
  _props = world().Find(propsName);
  _list.clear();
  if (!_props) return;
  for (engine::Transform* child : _props->transform().children()) {
    _list.push_back({child->object(), RenderedBounds(child->object())});
  }
}

// The sight lines stop short of the body, so that a prop just behind the character,
// whose box reaches around it, does not count as in the way.
bool PropFadeCode::InTheWay(const Prop& prop, const glm::vec3& eye, const glm::vec3& feet) const {
  return std::any_of(std::begin(kSightHeights), std::end(kSightHeights), [&](float height) {
    const glm::vec3 body = feet + glm::vec3(0.0f, height, 0.0f);
    const glm::vec3 shortOfBody = body + glm::normalize(eye - body) * kBodyClearance;
    return prop.bounds.IntersectsSegment(eye, shortOfBody);
  });
}

// Solid props draw with their shared materials (and so in the instanced batches);
// fading ones with see-through copies whose colour carries the opacity.
void PropFadeCode::Draw(Prop& prop) {
  if (prop.opacity >= 1.0f) {
    for (Part& part : prop.parts) {
      if (part.renderer) part.renderer->materials = part.own;
    }
    prop.parts.clear();
    return;
  }
  if (prop.parts.empty()) {
    for (engine::MeshRenderer* renderer : prop.object->GetComponentsInChildren<engine::MeshRenderer>()) {
      prop.parts.push_back({renderer, renderer->materials});
      for (auto& material : renderer->materials) {
        if (material) material = SeeThrough(*material);
      }
    }
  }
  for (Part& part : prop.parts) {
    if (!part.renderer) continue;
    for (size_t slot = 0; slot < part.own.size(); ++slot) {
      if (!part.own[slot]) continue;
      engine::Color color = part.own[slot]->color();
      color.a *= prop.opacity;
      part.renderer->materials[slot]->SetColor(color);
    }
  }
}

}  // namespace washday
