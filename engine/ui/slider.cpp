/*
 * Turns pointer positions into values and values into anchors. A press or drag passes through
 * ValueAt to SetValue, which constrains the result, stores it, moves the visuals and then runs the
 * event, stopping early if nothing changed. LateUpdate sets the anchors again, so direct changes
 * to the public range and direction fields show as well.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int AxisOf(SliderDirection direction) {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

// True where the minimum sits at the right or top end, as local y grows upwards.
bool Reversed(SliderDirection direction) {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::Describe(Fields<Slider>& f) {
  f.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value_)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("interactable", &Slider::interactable)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged);
}

// A value read from a scene file is held to the range like any other.
void Slider::Awake() { value_ = Constrained(value_); }

void Slider::LateUpdate() { UpdateVisuals(); }

float Slider::Constrained(float value) const {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  const float clamped = std::clamp(value, low, high);
  return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
  const float constrained = Constrained(value);
  if (constrained == value_) return;
  // Stored before the event runs, so listeners reading value() get the new one.
  value_ = constrained;
  UpdateVisuals();
  onValueChanged.Invoke();
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Constrained(value);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Constrained again because the range may have changed since the value was stored. A backward
  // range works too: 4 between minimum 10 and maximum 0 gives -6 / -10 = 0.6.
  return std::clamp((Constrained(value_) - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (interactable) SetValue(ValueAt(event.position));
}

void Slider::OnPointerDrag(const PointerEvent& event) {
  if (interactable) SetValue(ValueAt(event.position));
}

float Slider::ValueAt(glm::vec2 screenPoint) const {
  const UiRect* rect = GetComponent<UiRect>();
  if (!rect || !rect->laidOut()) return value_;
  const int axis = AxisOf(direction);
  const Rect2& r = rect->rect();
  const float length = r.size()[axis];
  float t = length > 0.0f ? (rect->ScreenToLocal(screenPoint)[axis] - r.min[axis]) / length : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  // With RightToLeft, a press a quarter of the way from the left gives 0.75, or 7.5 in a range of
  // 0 to 10.
  if (Reversed(direction)) t = 1.0f - t;
  return minValue + (maxValue - minValue) * t;
}

// The fill spans from the start to the value and the handle sits at it, along the axis.
void Slider::UpdateVisuals() {
  const int axis = AxisOf(direction);
  const float t = normalizedValue();
  const bool reversed = Reversed(direction);
  if (UiRect* fill = fillRect.get()) {
    // At t = 0.3 the fill covers 0 to 0.3, or 0.7 to 1 when reversed; anchors across the axis are
    // left alone.
    fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
    fill->anchorMax[axis] = reversed ? 1.0f : t;
  }
  if (UiRect* handle = handleRect.get()) {
    handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.0f - t : t;
  }
}

}  // namespace engine
