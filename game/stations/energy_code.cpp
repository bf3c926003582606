/*
 * Places an energy pickup at a numbered point of the scene, waits for the player to come near,
 * then flies it to the player and reports the catch. Init selects the point and makes the pickup
 * active; RunPhase does the rest.
 */
#include "game/stations/energy_code.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_code.h"

namespace washday {

std::string EnergyCode::PutPointPath(int point) { return "EnergyPutPoints/" + std::to_string(point); }

void EnergyCode::Start() {
  for (int point = 0; point < PUT_POINT_MAX; ++point) {
    engine::Object* marker = world().Find(PutPointPath(point));
    if (!marker) continue;
    // Only the meshes are switched off: the markers must remain findable, because Init takes
    // positions from them.
    for (auto* mesh : marker->GetComponentsInChildren<engine::MeshRenderer>(true)) mesh->SetEnabled(false);
  }
}

void EnergyCode::Init(int _put, int _type) {
  status = STATUS_NULL;
  type = _type;
  put = _put;
  flag = false;
  limit = 0.0f;
  if (engine::Object* point = world().Find(PutPointPath(_put))) {
    transform().SetPosition(point->transform().position());
  } else {
    // The pickup still becomes active, at the place where it already is.
    engine::Log::Warning("the day scene has no energy put point \"" + PutPointPath(_put) + "\"");
  }
  Active();
}

void EnergyCode::Active() {
  flag = false;
  status = STATUS_ACTIVE;
  limit = PLAYER_CATCH_LIMIT;
}

void EnergyCode::Stick() {
  StickToPlayerBody();
  PlayClip("anim_energy_zoom_out");
}

void EnergyCode::RunPhase() {
  if (status == STATUS_ACTIVE && PlayerBodyWithinLimit()) {
    Stick();
  } else if (status == STATUS_STICK && IsWithinLimit(vecTargetPosition)) {
    // The put point goes back along with the type, so the receiver can tell which point was
    // emptied.
    if (gameCode) gameCode->HitEnergy(type, put);
    world().Destroy(object());
  }
}

}  // namespace washday
