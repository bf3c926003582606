#include "game/cleaning/detect_clean_area_code.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/core/game_code.h"
#include "game/core/partner_lookup.h"
#include "game/presentation/sound_code.h"

namespace washday {

void DetectCleanAreaCode::Describe(engine::Fields<DetectCleanAreaCode>& fields) {
  fields.Field("_radius", &DetectCleanAreaCode::_radius)
      .Field("_centerPositionDelta", &DetectCleanAreaCode::_centerPositionDelta)
      .Field("_onClean", &DetectCleanAreaCode::_onClean)
      .Field("_completeCleaningEffect", &DetectCleanAreaCode::_completeCleaningEffect)
      .Field("_displayGizmo", &DetectCleanAreaCode::_displayGizmo)
      .Method("SetRadius", &DetectCleanAreaCode::SetRadius);
}

void DetectCleanAreaCode::Start() {
  const GameCode* gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode");
  if (!gameCode) return;  // nothing to watch: the first per-frame check finds the area clean
  CollectBushes(gameCode->bushs);
  // Washed in an earlier run of the app (or never dirty): shown clean from the start.
  if (RemainingBushes() == 0) RaiseClean(false);
}

void DetectCleanAreaCode::Update() {
  if (_cleaned || RemainingBushes() > 0) return;
  RaiseClean(true);
}

void DetectCleanAreaCode::SetParticle(engine::ParticleSystem* particle) { _completeCleaningEffect = particle; }

glm::vec3 DetectCleanAreaCode::Center() const { return transform().position() + _centerPositionDelta; }

int DetectCleanAreaCode::RemainingBushes() const {
  int remaining = 0;
  for (const engine::ObjectRef& bush : _areaBushes) remaining += bush ? 1 : 0;
  return remaining;
}

// One pass over the field's stored positions; a patch on the sphere's surface is outside.
// Only the patches inside are looked up as objects.
void DetectCleanAreaCode::CollectBushes(const DirtField& field) {
  const glm::vec3 center = Center();
  const float radiusSquared = _radius * _radius;
  for (size_t slot = 0; slot < static_cast<size_t>(DirtField::SLOT_MAX); ++slot) {
    if (field.bush_on[slot] != 1) continue;
    const glm::vec3 offset = glm::vec3(field.bushX[slot], field.bushY[slot], field.bushZ[slot]) - center;
    if (glm::dot(offset, offset) >= radiusSquared) continue;
    if (const engine::ObjectRef& bush = field.objectBush[slot]) _areaBushes.push_back(bush);
  }
}

// "###:CleanArea:cleaned Manhole0 on day 12" (or "already clean" when it was so at the start).
void DetectCleanAreaCode::LogClean(bool duringPlay) const {
  std::string line = (duringPlay ? "###:CleanArea:cleaned " : "###:CleanArea:already clean ") + object().name();
  if (const GameCode* gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode")) {
    line += " on day " + std::to_string(gameCode->ShownDay());
  }
  engine::Log::Info(line);
}

void DetectCleanAreaCode::RaiseClean(bool withEffect) {
  _cleaned = true;
  LogClean(withEffect);
  _onClean.Invoke();
  if (!withEffect || !_completeCleaningEffect) return;
  _completeCleaningEffect->Play();
  if (SoundCode* sound = FindOnObjectNamed<SoundCode>(world(), "SoundCode"))
    sound->PlaySE(SoundEffects::CleanEffect, true);
}

}  // namespace washday
