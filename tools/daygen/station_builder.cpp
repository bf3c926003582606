/*
 * Writes stations and energy points as scene objects, as prefab instances where the kind has one.
 * Station places the object first, then SetSlot adds component entries carrying the slot and boost
 * kind. Both look the kind up in the prefab table, which is held by reference and must outlive the
 * builder.
 */
#include "tools/daygen/station_builder.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace daygen {

double StationBuilder::FacingCentre(const glm::dvec2& at) {
  // The centre itself has no direction to face, so it gets no turn.
  if (at == glm::dvec2(0.0)) return 0.0;
  // Yaw 0 faces +z, hence x before z in atan2. A station at (5, 0) gets -90, returned as 270.
  const double yaw = std::round(glm::degrees(std::atan2(-at.x, -at.y)));
  return yaw < 0.0 ? yaw + 360.0 : yaw;
}

Json StationBuilder::Station(const StationPlacement& station) const {
  Json object = Placed(station.kind, station.name, {station.at.x, 0.0, station.at.y}, FacingCentre(station.at));
  // A negative slot means the station has none, and its boost kind is then not written either.
  if (station.slot >= 0) SetSlot(object, station.kind, station.slot, station.boostKind);
  return object;
}

Json StationBuilder::EnergyPutPoints(const DayDescription& day) const {
  Json root = SceneJson::Object("EnergyPutPoints", glm::dvec3(0.0));
  for (size_t point = 0; point < day.energy.size(); ++point) {
    const glm::dvec2& at = day.energy[point];
    SceneJson::AddChild(root, Placed("EnergyPutPoint", std::to_string(point), {at.x, 0.0, at.y}, 0.0));
  }
  return root;
}

Json StationBuilder::Placed(const std::string& kind, const std::string& name, const glm::dvec3& position,
                            double yaw) const {
  const StationPrefab* prefab = prefabs_.Find(kind);
  if (!prefab) return SceneJson::Object(name, position, yaw);
  Json object = {{"prefab", prefab->prefab}};
  // Merged after "prefab" so that key stays first in the ordered object.
  object.update(SceneJson::Object(name, position, yaw));
  return object;
}

// The components that carry the slot take it as "index", and a boost's kind goes to its
// component as "kind", over the values the prefab has.
void StationBuilder::SetSlot(Json& object, const std::string& kind, int slot, const std::string& boostKind) const {
  const StationPrefab* prefab = prefabs_.Find(kind);
  if (!prefab) return;
  // True from the start when there is no kind to write or no component to take it. Otherwise the
  // kind joins the index entry of the same component, or gets an entry of its own after the loop,
  // so one component is not listed twice for it.
  bool kindSet = boostKind.empty() || prefab->kindComponent.empty();
  for (const std::string& component : prefab->indexComponents) {
    Json values = {{"type", component}, {"index", slot}};
    if (component == prefab->kindComponent && !kindSet) {
      values["kind"] = boostKind;
      kindSet = true;
    }
    SceneJson::AddComponent(object, std::move(values));
  }
  if (!kindSet) SceneJson::AddComponent(object, {{"type", prefab->kindComponent}, {"kind", boostKind}});
}

}  // namespace daygen
