// The autopilot's behaviours in the order it asks them.
#include "game/app/autopilot/autopilot.h"
#include "game/app/autopilot/client_behaviour.h"
#include "game/app/autopilot/move_on_behaviour.h"
#include "game/app/autopilot/station_behaviour.h"
#include "game/app/autopilot/tuto_behaviour.h"
#include "game/app/autopilot/upgrade_behaviour.h"
#include "game/app/autopilot/washing_behaviour.h"
#include "game/app/autopilot/watch_advert_behaviour.h"

namespace washday {

std::vector<std::unique_ptr<AutopilotBehaviour>> DefaultBehaviours() {
  std::vector<std::unique_ptr<AutopilotBehaviour>> behaviours;
  behaviours.push_back(std::make_unique<MoveOnBehaviour>());
  behaviours.push_back(std::make_unique<WatchAdvertBehaviour>());
  behaviours.push_back(std::make_unique<StationBehaviour>());
  // Has to follow StationBehaviour, which returns nothing for an open boost window only once its
  // boost button is missing or not interactable. Asked earlier, this would close the window before
  // the boost could be pressed.
  behaviours.push_back(std::make_unique<CloseUnusedWindowBehaviour>());
  behaviours.push_back(std::make_unique<UpgradeBehaviour>());
  behaviours.push_back(std::make_unique<TutoBehaviour>());
  behaviours.push_back(std::make_unique<ClientBehaviour>());
  behaviours.push_back(std::make_unique<WashingBehaviour>());
  // Stays last because it checks for nothing but its button; placed higher, it could end the day
  // with rewards uncollected or dirt still to wash.
  behaviours.push_back(std::make_unique<NextDayBehaviour>());
  return behaviours;
}

}  // namespace washday
