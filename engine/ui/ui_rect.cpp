/*
 * Turns anchors, pivot, position and size into a box around the pivot and a matrix to screen
 * pixels. Layout needs the parent's space finished first and leaves its result in space_, which
 * ScreenCorners reads afterwards. Position flows both ways between the element and its transform,
 * with writtenPosition_ telling which side moved. Elements with keepPlaced set also join a shared
 * roster while enabled.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/ui/component_roster.h"

namespace engine {
namespace {

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

// The turn of a rotation about the screen's axis (z), in radians.
float AngleAboutZ(const glm::quat& rotation) {
  const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(x.y, x.x);
}

ComponentRoster<UiRect>& Kept() {
  static ComponentRoster<UiRect> rects;
  return rects;
}

}  // namespace

void UiRect::Describe(Fields<UiRect>& f) {
  f.Field("anchorMin", &UiRect::anchorMin)
      .Field("anchorMax", &UiRect::anchorMax)
      .Field("pivot", &UiRect::pivot)
      .Field("anchoredPosition", &UiRect::anchoredPosition)
      .Field("sizeDelta", &UiRect::sizeDelta)
      .Field("keepPlaced", &UiRect::keepPlaced);
}

void UiRect::OnEnable() {
  // The flag is read only here, so setting it on an element already enabled does nothing until the
  // next enable.
  if (keepPlaced) Kept().Add(*this);
}

void UiRect::OnDisable() { Kept().Remove(*this); }

std::vector<UiRect*> UiRect::KeptPlaced() { return Kept().Resolve(); }

const UiSpace& UiRect::Layout(const UiSpace& parent) {
  const glm::vec2 anchorLow = Lerp(parent.rect.min, parent.rect.max, anchorMin);
  const glm::vec2 anchorHigh = Lerp(parent.rect.min, parent.rect.max, anchorMax);
  const glm::vec2 reference = Lerp(anchorLow, anchorHigh, pivot);
  // A transform moved since the last layout moves the element; otherwise the anchored
  // position places it (and sets the transform, so the two always agree).
  Transform& t = transform();
  const glm::vec2 local{t.localPosition()};
  // With reference 50 and 60 written last time, a transform now at 75 makes anchoredPosition 25.
  // The first layout has nothing written yet, so there the anchored position wins.
  if (writtenPosition_ && local != *writtenPosition_) anchoredPosition = local - reference;
  const glm::vec2 position = reference + anchoredPosition;
  t.SetLocalPosition({position, t.localPosition().z});
  writtenPosition_ = position;

  const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
  // The pivot is the origin: a width of 200 with pivot 0.25 spans -50 to 150.
  space_.rect = {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
  glm::mat3 local2d = glm::translate(glm::mat3(1.0f), position);
  if (t.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
    local2d = glm::rotate(local2d, AngleAboutZ(t.localRotation()));
  local2d = glm::scale(local2d, glm::vec2(t.localScale()));
  space_.toScreen = parent.toScreen * local2d;
  space_.canvasScale = parent.canvasScale;
  laidOut_ = true;
  return space_;
}

std::array<glm::vec2, 4> UiRect::ScreenCorners() const {
  const Rect2& r = rect();
  return {space_.ToScreen({r.min.x, r.max.y}), space_.ToScreen(r.max), space_.ToScreen({r.max.x, r.min.y}),
          space_.ToScreen(r.min)};
}

}  // namespace engine
