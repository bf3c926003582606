#include "game/app/autopilot/route_planner.h"

#include "engine/core/world.h"

namespace washday {

std::optional<Drag> RoutePlanner::NextDrag(engine::World&, glm::ivec2) {
  return std::nullopt;
}

}  // namespace washday
