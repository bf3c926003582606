/*
 * Turns a day's size and its place style into the scene objects of the place. The place is centred
 * on the origin, with x as width and z as depth, and the walls stand centred on the edge of the
 * day's size, half their thickness on either side. InsideWalls follows from that same rule and is
 * what LayoutCheck measures against, so moving the walls means changing both.
 */
#include "tools/daygen/place_builder.h"

#include <algorithm>

namespace daygen {
namespace {

constexpr double kSurroundingMargin = 30.0;  // how far the outer ground reaches past the walls
constexpr double kBackdropGap = 0.6;         // between the far wall and the houses
const char* const kWindowColor = "#DDF1FA";

}  // namespace

GroundRect PlaceBuilder::InsideWalls(const DayDescription& day, const PlaceStyle& style) {
  // A place of 20 by 10 with walls 0.4 thick leaves x from -9.8 to 9.8 and z from -4.8 to 4.8.
  return GroundRect::Around(glm::dvec2(0.0), day.size * 0.5).Grown(-style.wall.thickness * 0.5);
}

Json PlaceBuilder::Ground() const {
  Json ground = SceneJson::Object("SafeZone", glm::dvec3(0.0), 0.0, {day_.size.x, 1.0, day_.size.y});
  SceneJson::AddComponent(ground, SceneJson::MeshRenderer("plane", style_.ground, false));
  // The box under the plane is what the dirt bakers and the player stand on.
  SceneJson::AddComponent(ground, SceneJson::BoxCollider({0.0, -0.5, 0.0}, glm::dvec3(1.0)));
  return ground;
}

Json PlaceBuilder::Surroundings() const {
  const glm::dvec2 size = day_.size + 2.0 * kSurroundingMargin;
  // Lying 0.02 lower keeps this plane from flickering against the ground plane where the two
  // overlap.
  Json outside = SceneJson::Object("Surroundings", {0.0, -0.02, 0.0}, 0.0, {size.x, 1.0, size.y});
  SceneJson::AddComponent(outside, SceneJson::MeshRenderer("plane", style_.surroundings, false));
  return outside;
}

Json PlaceBuilder::Walls() const {
  const double w = day_.size.x, d = day_.size.y, t = style_.wall.thickness, h = style_.wall.height;
  Json walls = SceneJson::Object("Walls", glm::dvec3(0.0));
  // North and south run through the corners, east and west fit between them. For 20 by 10 and a
  // thickness of 0.4 the lengths are 20.4 and 9.6, so the corners are closed without overlapping
  // boxes.
  SceneJson::AddChild(walls, Wall("North", {0.0, h * 0.5, d * 0.5}, {w + t, h, t}));
  SceneJson::AddChild(walls, Wall("South", {0.0, h * 0.5, -d * 0.5}, {w + t, h, t}));
  SceneJson::AddChild(walls, Wall("East", {w * 0.5, h * 0.5, 0.0}, {t, h, d - t}));
  SceneJson::AddChild(walls, Wall("West", {-w * 0.5, h * 0.5, 0.0}, {t, h, d - t}));
  return walls;
}

Json PlaceBuilder::Wall(const std::string& name, const glm::dvec3& position, const glm::dvec3& scale) const {
  Json wall = SceneJson::Object(name, position, 0.0, scale);
  SceneJson::AddComponent(wall, SceneJson::MeshRenderer("box", style_.wall.color));
  SceneJson::AddComponent(wall, SceneJson::BoxCollider(glm::dvec3(0.0), glm::dvec3(1.0)));
  return wall;
}

// Houses side by side along the far side, a little wider than the place; the day number
// picks where in the style's lists of heights and colours the row begins.
Json PlaceBuilder::Backdrop() const {
  if (!style_.backdrop) return nullptr;
  const double width = style_.backdrop->width;
  Json row = SceneJson::Object("Backdrop", glm::dvec3(0.0));
  const double left = -day_.size.x * 0.5 - width, right = day_.size.x * 0.5 + width;
  size_t index = 0;
  // The last house is cut to what is left: a place 20 wide with houses of 8 runs from -18 to 18,
  // giving four full houses and one of 4. The 1e-9 stops rounding in the repeated addition from
  // adding a sliver at the end. The step must be positive or the loop would not end, which
  // ReadBackdrop checks.
  for (double x = left; x < right - 1e-9; x += width, ++index) {
    SceneJson::AddChild(row, House(index, x + std::min(width, right - x) * 0.5, std::min(width, right - x)));
  }
  return row;
}

Json PlaceBuilder::House(size_t index, double x, double width) const {
  const BackdropStyle& backdrop = *style_.backdrop;
  const size_t start = static_cast<size_t>(day_.day);
  // The remainder wraps round the list: day 2, house 1 and 4 heights pick entry 3. ReadBackdrop
  // refuses empty lists, which would mean a division by zero here.
  const double height = backdrop.heights[(start + index) % backdrop.heights.size()];
  const std::string& color = backdrop.colors[(start * 3 + index) % backdrop.colors.size()];
  // Half the depth comes last because the position is the house's middle; its front then stands
  // kBackdropGap behind the wall's outer face.
  const double z = day_.size.y * 0.5 + style_.wall.thickness * 0.5 + kBackdropGap + backdrop.depth * 0.5;
  Json house = SceneJson::Object("House" + std::to_string(index), {x, 0.0, z});
  // Raised by half its height, the body stands on y = 0. Taking 0.4 off the width leaves a gap
  // between neighbours.
  Json body = SceneJson::Object("Body", {0.0, height * 0.5, 0.0}, 0.0, {width - 0.4, height, backdrop.depth});
  SceneJson::AddComponent(body, SceneJson::MeshRenderer("box", color));
  // The pane is 0.05 thick and centred 0.03 in front of the body, on the side facing the place, so
  // its back stays 0.005 clear of the front wall.
  Json windows = SceneJson::Object("Windows", {0.0, height * 0.6, -backdrop.depth * 0.5 - 0.03}, 0.0,
                                   {(width - 0.4) * 0.7, std::min(1.2, height * 0.3), 0.05});
  SceneJson::AddComponent(windows, SceneJson::MeshRenderer("box", kWindowColor, false));
  SceneJson::AddChild(house, std::move(body));
  SceneJson::AddChild(house, std::move(windows));
  return house;
}

Json PlaceBuilder::Lighting() const {
  if (!style_.light) return nullptr;
  const LightStyle& light = *style_.light;
  Json object = SceneJson::Object("Lighting", glm::dvec3(0.0));
  SceneJson::AddComponent(object, {{"type", "SceneLighting"},
                                   {"color", light.sun},
                                   {"intensity", SceneJson::Number(light.intensity)},
                                   {"ambientSky", light.sky},
                                   {"ambientGround", light.ground}});
  return object;
}

}  // namespace daygen
