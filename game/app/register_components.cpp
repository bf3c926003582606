#include "game/app/register_components.h"

#include "engine/data/component_registry.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace washday {

void RegisterAllComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  game::RegisterLevelDataComponents(registry);
  RegisterCoreComponents(registry);
}

}  // namespace washday
