#pragma once
// A value between a minimum and a maximum, shown by stretching a fill
// element and moving a handle along the slider's rectangle, and set by
// pressing and dragging on it while interactable.
#include "engine/data/event_list.h"
#include "engine/ui/ui_pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
  static constexpr std::array<const char*, 4> names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};

class Slider : public Component, public UiPointerHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<UiRect> fillRect;    // stretched from the start to the value; may be none
  Ref<UiRect> handleRect;  // placed at the value; may be none
  EventList onValueChanged;

  static void Describe(Fields<Slider>& f);
  void Awake() override;
  void LateUpdate() override;

  float value() const { return value_; }
  // Sets the value (clamped, rounded for whole numbers); onValueChanged runs when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // Where the value lies between minimum and maximum, 0 … 1.
  float normalizedValue() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

 private:
  float Constrained(float value) const;
  // The value under a screen point, along the slider's rectangle.
  float ValueAt(glm::vec2 screenPoint) const;
  void UpdateVisuals();

  float value_ = 0.0f;
};

}  // namespace engine
