/*
 * Counts frame time down between connection checks while "game" is the active scene. A failed
 * check deactivates myselfCode and shows the window, which stops the countdown; closing the window
 * undoes both and starts a new interval.
 */
#include "game/core/network_error_window_code.h"

#include "engine/core/log.h"
#include "game/core/main_code.h"
#include "game/player/myself_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday {

void NetworkErrorWindowCode::Describe(engine::Fields<NetworkErrorWindowCode>& fields) {
  fields.Field("windowBody", &NetworkErrorWindowCode::windowBody)
      .Field("myselfCode", &NetworkErrorWindowCode::myselfCode)
      .Method("CheckNetwork", &NetworkErrorWindowCode::CheckNetwork)
      .Method("CloseNetworkErrorWindow", &NetworkErrorWindowCode::CloseNetworkErrorWindow);
}

void NetworkErrorWindowCode::Awake() { mainCode = world().FindObjectOfType<MainCode>(); }

void NetworkErrorWindowCode::Update() {
  if (WindowShown()) return;  // no checks while the player is being told
  elapsedTime -= world().time().deltaTime;
  // Despite its name, elapsedTime holds the time left. It stays below zero until a check succeeds
  // or the window is closed.
  if (elapsedTime < 0.0f) CheckNetwork();
}

void NetworkErrorWindowCode::CheckNetwork() {
  if (world().scenes().activeSceneName() != "game") return;  // asked again next frame
  if (UtilityCode::CheckNetwork()) {
    elapsedTime = NetworkCheckIntervalSeconds;
    return;
  }
  engine::Log::Info("the internet cannot be reached: showing the no-network window");
  if (myselfCode) myselfCode->active = false;
  if (mainCode) {
    mainCode->utilityCode->PlayVib(mainCode->data_vib);
    mainCode->soundCode->PlaySE(SoundEffects::Beep, true);
  }
  if (windowBody) windowBody->SetActive(true);
}

void NetworkErrorWindowCode::CloseNetworkErrorWindow() {
  if (myselfCode) myselfCode->active = true;
  if (windowBody) windowBody->SetActive(false);
  // The failed check left the countdown below zero, so without this the next Update would check
  // again at once instead of after a full interval.
  elapsedTime = NetworkCheckIntervalSeconds;
}

bool NetworkErrorWindowCode::WindowShown() const { return windowBody && windowBody->activeSelf(); }

}  // namespace washday
