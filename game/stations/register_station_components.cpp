/*
 * Ties the station component classes to the type names under which the registry knows them, in a
 * single function that start-up code and tests can share.
 */
#include "game/stations/register_station_components.h"

#include "game/stations/boost_code.h"
#include "game/stations/boost_trigger_code.h"
#include "game/stations/carry_code.h"
#include "game/stations/carry_trigger_code.h"
#include "game/stations/drone_code.h"
#include "game/stations/drone_money_code.h"
#include "game/stations/drop_code.h"
#include "game/stations/dust_box_code.h"
#include "game/stations/dust_box_trigger_code.h"
#include "game/stations/energy_code.h"
#include "game/stations/energy_point_gizmo_code.h"
#include "game/stations/money_code.h"
#include "game/stations/path_follower_code.h"

namespace washday {

// Must run before scenes or prefabs that name these components are read. The strings are the names
// used in the data, so renaming a class must leave its string alone, and a new station component
// needs its own entry here.
void RegisterStationComponents(engine::ComponentRegistry& registry) {
  registry.Register<DustBoxCode>("DustBoxCode");
  registry.Register<DustBoxTriggerCode>("DustBoxTriggerCode");
  registry.Register<DropCode>("DropCode");
  registry.Register<MoneyCode>("MoneyCode");
  registry.Register<DroneMoneyCode>("DroneMoneyCode");
  registry.Register<EnergyCode>("EnergyCode");
  registry.Register<EnergyPointGizmoCode>("EnergyPointGizmoCode");
  registry.Register<BoostCode>("BoostCode");
  registry.Register<BoostTriggerCode>("BoostTriggerCode");
  registry.Register<CarryCode>("CarryCode");
  registry.Register<CarryTriggerCode>("CarryTriggerCode");
  registry.Register<PathFollowerCode>("PathFollowerCode");
  registry.Register<DroneCode>("DroneCode");
}

}  // namespace washday
