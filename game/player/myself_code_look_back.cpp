// MyselfCode's look-back: turning the back (with the tank) to a station, and the
// pouring sequence that empties the tank there and turns back afterwards.
#include "game/core/main_code.h"
#include "game/player/look_at_smooth_xz_code.h"
#include "game/player/myself_code.h"
#include "game/player/pump_code.h"
#include "game/presentation/sound_code.h"

namespace washday {

void MyselfCode::SetLookMode(int mode, engine::Object* tra) {
  look_mode = mode;
  if (tra) look_pump_transform = tra;
  LookAtSmoothXZCode* look = InnerLook();
  if (mode == 1) {
    StepLookBack();
    if (look) look->lookTransform = objectLookBack;
  } else if (mode == 0) {
    if (look) look->lookTransform = objectLook;
  }
}

// The look-back target is the station mirrored through the player, so the inner body
// turns until its back faces the station.
void MyselfCode::StepLookBack() {
  if (!objectPlayer || !look_pump_transform || !objectLookBack) return;
  const glm::vec3 player = objectPlayer->transform().position();
  const glm::vec3 station = look_pump_transform->transform().position();
  objectLookBack->transform().SetPosition(player - (station - player));
}

void MyselfCode::BackOpenToClose() {
  if (PumpCode* pump = CurrentPump()) pump->Puring();
  Invoke(&MyselfCode::PlayDeploySe, POUR_SOUND_DELAY);
  Invoke(&MyselfCode::InvokeSetLookModeReset, LOOK_RESET_DELAY);
}

void MyselfCode::PlayDeploySe() {
  if (mainCode && mainCode->soundCode) mainCode->soundCode->PlaySE(SoundEffects::MudDisposal, true);
}

void MyselfCode::InvokeSetLookModeReset() { SetLookMode(0, nullptr); }

LookAtSmoothXZCode* MyselfCode::InnerLook() const {
  return objectMyselfInner ? objectMyselfInner->GetComponent<LookAtSmoothXZCode>() : nullptr;
}

}  // namespace washday
