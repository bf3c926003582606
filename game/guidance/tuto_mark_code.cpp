/*
 * Keeps a mark on its target in two rhythms: a countdown in Update repeats the target search at
 * intervals, while the label bobs and turns on every frame. Seek chooses the search by _seek and
 * moves the whole object, and the label then moves relative to it. Enabling and disabling carry
 * the caption along.
 */
#include "game/guidance/tuto_mark_code.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "game/core/game_code.h"
#include "game/stations/energy_code.h"

namespace washday {
namespace {

constexpr float kBobHeight = 0.35f;
constexpr float kBobSpeed = 4.0f;  // radians a second

// Height is left out, so a target on a slope or step is judged by its ground distance alone.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

std::optional<glm::vec3> NearestWashable(const GameCode& game, const glm::vec3& from) {
  std::optional<glm::vec3> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (int slot = 0; slot < DirtField::SLOT_MAX; ++slot) {
    if (game.bushs.bush_status[static_cast<size_t>(slot)] != DirtField::STATUS_BUSH_ACTIVE) continue;
    const glm::vec3 at = game.bushs.PositionOf(slot);
    // The strict comparison keeps the lowest slot when two patches are equally near.
    if (const float d = FlatDistance(at, from); d < bestDistance) {
      bestDistance = d;
      best = at;
    }
  }
  return best;
}

std::optional<glm::vec3> NearestEnergy(engine::World& world, const glm::vec3& from) {
  std::optional<glm::vec3> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (EnergyCode* energy : world.FindObjectsOfType<EnergyCode>()) {
    if (energy->status != EnergyCode::STATUS_ACTIVE) continue;
    const glm::vec3 at = energy->transform().position();
    if (const float d = FlatDistance(at, from); d < bestDistance) {
      bestDistance = d;
      best = at;
    }
  }
  return best;
}

}  // namespace

void TutoMarkCode::Describe(engine::Fields<TutoMarkCode>& fields) {
  fields.Field("_gameCode", &TutoMarkCode::_gameCode)
      .Field("_seek", &TutoMarkCode::_seek)
      .Field("_anchor", &TutoMarkCode::_anchor)
      .Field("_label", &TutoMarkCode::_label)
      .Field("_caption", &TutoMarkCode::_caption)
      .Field("_labelHeight", &TutoMarkCode::_labelHeight);
}

void TutoMarkCode::OnEnable() {
  if (_caption) _caption->SetActive(true);
  // A zero countdown makes the first Update after enabling seek at once instead of showing the
  // mark at an old place.
  seekTimer_ = 0.0f;
}

void TutoMarkCode::OnDisable() {
  if (_caption) _caption->SetActive(false);
}

void TutoMarkCode::Update() {
  seekTimer_ -= world().time().deltaTime;
  if (seekTimer_ <= 0.0f) {
    seekTimer_ = SEEK_INTERVAL;
    Seek();
  }
  BobAndFace();
}

bool TutoMarkCode::Seek() {
  std::optional<glm::vec3> target;
  if (_seek == SEEK_ANCHOR) {
    if (engine::Object* anchor = _anchor.empty() ? nullptr : world().Find(_anchor))
      target = anchor->transform().position();
  } else if (_gameCode && _gameCode->objectMyself) {
    const glm::vec3 player = _gameCode->objectMyself->transform().position();
    // Every value other than SEEK_ANCHOR and SEEK_DIRT ends up in the energy search.
    target = _seek == SEEK_DIRT ? NearestWashable(*_gameCode, player) : NearestEnergy(world(), player);
  }
  // Without a target the mark stays where it last stood; it is not hidden.
  if (target) transform().SetPosition(*target);
  return target.has_value();
}

void TutoMarkCode::BobAndFace() {
  if (!_label) return;
  bobTime_ += world().time().deltaTime;
  // With the default height of 3.0 the label swings between 2.65 and 3.35, one full swing taking
  // about 1.57 seconds (2 pi / 4).
  _label->transform().SetLocalPosition({0.0f, _labelHeight + kBobHeight * std::sin(bobTime_ * kBobSpeed), 0.0f});
  if (_gameCode && _gameCode->mainCamera)
    _label->transform().SetRotation(_gameCode->mainCamera->transform().rotation());
}

}  // namespace washday
