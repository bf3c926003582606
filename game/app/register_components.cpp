#include "game/app/register_components.h"

#include "engine/data/component_registry.h"

namespace washday {

void RegisterAllComponents() {
  [[maybe_unused]] auto& registry = engine::ComponentRegistry::Instance();
}

}  // namespace washday
