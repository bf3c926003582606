/*
 * Reads prop kinds from JSON and answers where a placed prop stands and what it blocks. Load hands
 * the parsed file to FromJson, which reads every kind through JsonMember, so that a failure can
 * name the source and member. Footprint and Blocking then share one turning routine, which takes a
 * rectangle in the prop's own plan to world ground coordinates.
 */
#include "tools/daygen/prop_catalogue.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tools/daygen/json_file.h"
#include "tools/daygen/json_member.h"

namespace daygen {
namespace {

// A point of the prop's own plan turned about the vertical axis, as the engine turns objects.
glm::dvec2 Turned(const glm::dvec2& local, int turn) {
  // The plan's second coordinate is z, so it passes through a 3D vector with y at zero. A turn of
  // 90 takes (1, 0) to (0, -1).
  const glm::dquat rotation = glm::angleAxis(glm::radians(static_cast<double>(turn)), glm::dvec3(0, 1, 0));
  const glm::dvec3 turned = rotation * glm::dvec3(local.x, 0.0, local.y);
  return {turned.x, turned.z};
}

// Turning swaps which corner is lower, so min and max sort them again. Half extents (2, 1) at turn
// 90 give corners (-1, 2) and (1, -2), hence a rectangle from (-1, -2) to (1, 2). Two opposite
// corners are enough only for multiples of 90 degrees.
GroundRect TurnedRect(const glm::dvec2& at, const glm::dvec2& centre, const glm::dvec2& half, int turn) {
  const glm::dvec2 a = Turned(centre - half, turn);
  const glm::dvec2 b = Turned(centre + half, turn);
  // Rounded so that a quarter turn gives exact edges, not ones off by a rounding error.
  const auto round = [](const glm::dvec2& v) { return glm::round(v * 1e6) / 1e6; };
  return {at + round(glm::min(a, b)), at + round(glm::max(a, b))};
}

// The member as written once it reads as three numbers (or, for a scale, one).
nlohmann::ordered_json AsWritten(const JsonMember& member, bool scale) {
  // The converted value is dropped: the call is there only to check the member's form, and the
  // JSON itself is returned so its numbers keep their written form.
  if (scale) member.Scale();
  else member.Vec3();
  return member.json();
}

// An optional member as written; null when absent.
nlohmann::ordered_json OptionalAsWritten(const JsonMember& part, const std::string& key, bool scale) {
  return part.Has(key) ? AsWritten(part[key], scale) : nlohmann::ordered_json();
}

PropPart ReadPart(const JsonMember& part) {
  PropPart read;
  read.name = part["name"].Text();
  read.mesh = part["mesh"].Text();
  read.position = AsWritten(part["position"], false);
  read.rotation = OptionalAsWritten(part, "rotation", false);
  read.scale = OptionalAsWritten(part, "scale", true);
  read.color = part["color"].Text();
  read.tint = part.Has("tint") && part["tint"].Flag();
  // The flags have opposite defaults: a part without "shadows" casts them, while one without
  // "tint" keeps its own colour.
  read.shadows = !part.Has("shadows") || part["shadows"].Flag();
  return read;
}

PropKind ReadKind(const std::string& name, const JsonMember& kind) {
  PropKind read;
  read.name = name;
  // The file gives the full footprint, so 3 by 2 is stored as 1.5 by 1.
  read.half = kind["footprint"].Vec2() * 0.5;
  read.decor = kind.Has("decor") && kind["decor"].Flag();
  if (read.decor && kind.Has("collider")) kind["collider"].Fail("is not for decor, which is walked over");
  if (kind.Has("collider")) read.collider = PropBox{kind["collider"]["center"].Vec3(), kind["collider"]["size"].Vec3()};
  for (const JsonMember& part : kind["parts"].Elements()) read.parts.push_back(ReadPart(part));
  if (read.parts.empty()) kind["parts"].Fail("needs at least one part");
  return read;
}

}  // namespace

GroundRect PropKind::Footprint(const glm::dvec2& at, int turn) const {
  return TurnedRect(at, glm::dvec2(0.0), half, turn);
}

// The collider may sit off the prop's origin, so its centre is turned along with its extents.
// Height is ignored.
std::optional<GroundRect> PropKind::Blocking(const glm::dvec2& at, int turn) const {
  if (!collider) return std::nullopt;
  const glm::dvec2 centre{collider->center.x, collider->center.z};
  return TurnedRect(at, centre, glm::dvec2(collider->size.x, collider->size.z) * 0.5, turn);
}

PropCatalogue PropCatalogue::Load(const std::filesystem::path& file) {
  return FromJson(JsonFile::Read(file), file.filename().string());
}

PropCatalogue PropCatalogue::FromJson(const nlohmann::ordered_json& json, const std::string& source) {
  const JsonMember root(json, source);
  PropCatalogue catalogue;
  for (const std::string& name : root.Keys()) catalogue.kinds_[name] = ReadKind(name, root[name]);
  return catalogue;
}

// The pointer leads into the catalogue's own map, so it must not be used after the catalogue is
// gone.
const PropKind* PropCatalogue::Find(const std::string& name) const {
  const auto found = kinds_.find(name);
  return found == kinds_.end() ? nullptr : &found->second;
}

}  // namespace daygen
