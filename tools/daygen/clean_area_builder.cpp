/*
 * Turns a day's planned clean areas into prefab instances under one root, or gives null so that
 * the scene gets no empty root.
 */
#include "tools/daygen/clean_area_builder.h"

#include <map>

#include "tools/daygen/prop_builder.h"

namespace daygen {

Json CleanAreaBuilder::Areas(int day) const {
  const std::vector<CleanAreaPlacement>& areas = plan_.For(day);
  if (areas.empty()) return nullptr;
  Json root = SceneJson::Object(kRoot, glm::dvec3(0.0));
  std::map<std::string, int> counts;
  for (const CleanAreaPlacement& area : areas) {
    Json object = {{"prefab", plan_.Find(area.kind)->prefab}};
    // Counts run per kind from 0, so Manhole, Patient, Manhole become Manhole0, Patient0,
    // Manhole1.
    const std::string name = PropBuilder::ObjectName(area.kind) + std::to_string(counts[area.kind]++);
    object.update(SceneJson::Object(name, {area.at.x, 0.0, area.at.y}));
    SceneJson::AddChild(root, std::move(object));
  }
  return root;
}

}  // namespace daygen
