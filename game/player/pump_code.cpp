#include "game/player/pump_code.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <tuple>

#include "engine/anim/animation.h"
#include "engine/render/particle_system.h"
#include "game/stations/drop_dirt_code.h"

namespace washday {
namespace {

// The active, enabled DropDirtCode nearest to the point, or nullptr. With a drop point at
// every station, the first one found would show the dirt falling at some other station.
DropDirtCode* FindNearestDropDirt(engine::World& world, const glm::vec3& point) {
  DropDirtCode* nearest = nullptr;
  float nearestSquared = 0.0f;
  for (DropDirtCode* drop : world.FindObjectsOfType<DropDirtCode>()) {
    if (!drop->isActiveAndEnabled()) continue;
    const glm::vec3 offset = drop->transform().position() - point;
    const float squared = glm::dot(offset, offset);
    if (!nearest || squared < nearestSquared) std::tie(nearest, nearestSquared) = std::pair{drop, squared};
  }
  return nearest;
}

}  // namespace

void PumpCode::Describe(engine::Fields<PumpCode>& fields) {
  fields.Field("_liquid", &PumpCode::_liquid)
      .Field("_mudEffects", &PumpCode::_mudEffects)
      .Field("_pourAnimation", &PumpCode::_pourAnimation)
      .Method("FillPump", &PumpCode::FillPump)
      .Method("GetMud", &PumpCode::GetMud)
      .Method("Puring", &PumpCode::Puring);
}

void PumpCode::Awake() {
  if (!_liquid) return;
  engine::Transform& liquid = _liquid->transform();
  _maxLocalZ = liquid.localScale().z;
  liquid.SetLocalScale({liquid.localScale().x, liquid.localScale().y, 0.0f});  // the tank starts empty
}

void PumpCode::Update() {
  const float dt = world().time().deltaTime;
  StepLevel(dt);
  StepMudEffects(dt);
}

void PumpCode::StepLevel(float dt) {
  if (_currentProgress == _targetProgress) return;
  const float gap = _targetProgress - _currentProgress;
  const float step = FILL_RATE * dt;
  _currentProgress = std::abs(gap) <= step ? _targetProgress : _currentProgress + std::copysign(step, gap);
  if (!_liquid) return;
  engine::Transform& liquid = _liquid->transform();
  liquid.SetLocalScale({liquid.localScale().x, liquid.localScale().y, _maxLocalZ * _currentProgress});
}

void PumpCode::StepMudEffects(float dt) {
  const bool running = _effectDuration > 0.0f;
  if (running) _effectDuration -= dt;
  for (const engine::Ref<engine::ParticleSystem>& effect : _mudEffects) {
    if (!effect) continue;
    // Stopping ends the emission only: the mud already in the air lands.
    if (running && !effect->isEmitting()) effect->Play();
    else if (!running && effect->isEmitting()) effect->Stop();
  }
}

void PumpCode::GetMud(float duration) { _effectDuration = std::min(_effectDuration + duration, MAX_EFFECT_DURATION); }

void PumpCode::Puring() { StartRoutine(PuringEffect()); }

engine::Routine PumpCode::PuringEffect() {
  if (_pourAnimation) {
    _pourAnimation->Stop();  // a pour that is still tipping starts over
    _pourAnimation->Play();
  }
  co_await engine::WaitSeconds{DROP_DELAY};
  // No drop point at this station: the pour simply shows no falling dirt.
  if (DropDirtCode* drop = FindNearestDropDirt(world(), transform().position())) drop->Drop();
}

}  // namespace washday
