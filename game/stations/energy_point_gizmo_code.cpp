/*
 * Builds the marker from the object's current position on each call and keeps no state of its own.
 */
#include "game/stations/energy_point_gizmo_code.h"

#include "engine/core/object.h"

namespace washday {

std::optional<EnergyPointGizmoCode::Sphere> EnergyPointGizmoCode::OnDrawGizmos() const {
  if (!object().activeInHierarchy()) return std::nullopt;
  return Sphere{transform().position(), RADIUS, engine::Color{1.0f, 0.0f, 0.0f, 1.0f}};
}

}  // namespace washday
