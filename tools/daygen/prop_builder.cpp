/*
 * Turns a day's placements into one scene subtree: each is looked up in the catalogue, becomes an
 * object with the kind's collider if it has one, and gets a child per part. Place and turn are
 * written on that object alone, so the parts keep the coordinates the catalogue gives them. The
 * catalogue is held by reference and must outlive the builder.
 */
#include "tools/daygen/prop_builder.h"

#include <cctype>

namespace daygen {

std::string PropBuilder::ObjectName(const std::string& kind) {
  std::string name;
  bool capital = true;
  for (char c : kind) {
    if (c == '_') {
      capital = true;
      continue;
    }
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    capital = false;
  }
  return name;
}

Json PropBuilder::Props(const DayDescription& day) const {
  if (day.props.empty()) return nullptr;
  Json root = SceneJson::Object("Props", glm::dvec3(0.0));
  std::map<std::string, int> counts;
  for (const PropPlacement& placement : day.props) {
    // Each kind has its own counter, starting at zero on first use: tree, bench, tree gives Tree0,
    // Bench0, Tree1.
    const std::string name = ObjectName(placement.kind) + std::to_string(counts[placement.kind]++);
    SceneJson::AddChild(root, Prop(placement, *catalogue_.Find(placement.kind), name));
  }
  return root;
}

Json PropBuilder::Prop(const PropPlacement& placement, const PropKind& kind, const std::string& name) const {
  Json prop = SceneJson::Object(name, {placement.at.x, 0.0, placement.at.y}, placement.turn);
  if (kind.collider) SceneJson::AddComponent(prop, SceneJson::BoxCollider(kind.collider->center, kind.collider->size));
  for (const PropPart& part : kind.parts) SceneJson::AddChild(prop, Part(part, placement.color));
  return prop;
}

Json PropBuilder::Part(const PropPart& part, const std::optional<std::string>& tint) {
  Json object = {{"name", part.name}, {"position", part.position}};
  if (!part.rotation.is_null()) object["rotation"] = part.rotation;
  if (!part.scale.is_null()) object["scale"] = part.scale;
  // The placement's colour wins only if the part opts in and a colour was given.
  const std::string& color = part.tint && tint ? *tint : part.color;
  SceneJson::AddComponent(object, SceneJson::MeshRenderer(part.mesh, color, part.shadows));
  return object;
}

}  // namespace daygen
