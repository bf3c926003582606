#include "game/cleaning/wash_marks_code.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace washday {
namespace {

constexpr const char* kGroundName = "SafeZone";

}  // namespace

void WashMarksCode::Describe(engine::Fields<WashMarksCode>& fields) { fields.Field("_burst", &WashMarksCode::_burst); }

void WashMarksCode::Clean(const glm::vec3& position, const glm::vec3& patchScale) {
  if (position.y > GROUND_HEIGHT || !CoverGround()) return;
  mask_->Clean(position, 0.5f * std::max(patchScale.x, patchScale.z));
}

void WashMarksCode::Burst(const glm::vec3& position, const engine::Color& color) {
  engine::ParticleSystem* burst = _burst.get();
  if (!burst) return;
  burst->transform().SetPosition(position);
  burst->startColor = color;
  burst->Emit(BURST_COUNT);
}

// The ground plane is one day's: a new day's scene brings a new one, and a new mask with it.
bool WashMarksCode::CoverGround() {
  if (mask_ && ground_) return true;
  mask_.reset();
  engine::Object* ground = world().Find(kGroundName);
  engine::MeshRenderer* renderer = ground ? ground->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!renderer || renderer->materials.empty() || !renderer->materials.front()) return false;
  const glm::vec3 center = ground->transform().position();
  const glm::vec3 size = ground->transform().lossyScale();
  mask_.emplace(glm::vec2(center.x, center.z), glm::vec2(size.x, size.z));
  // The day's own copy of its ground material, so the mask never reaches another day.
  auto material = std::make_shared<engine::Material>(*renderer->materials.front());
  material->SetTexture(mask_->image());
  renderer->SetMaterial(std::move(material), 0);
  ground_ = *ground;
  return true;
}

}  // namespace washday
