#pragma once
// Something a canvas draws in its element's rectangle (the UiRect on its
// object; without one, its parent's): an image or a text. Graphics with
// raycastTarget take the pointer; a disabled one is neither drawn nor hit.
#include "engine/anim/animated_property.h"
#include "engine/data/component_registry.h"
#include "engine/ui/ui_draw_target.h"
#include "engine/ui/ui_space.h"

namespace engine {

class UiGraphic : public Component, public AnimatedProperty {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Multiplies the colour when drawn: buttons tint their graphic to look pressed or disabled.
  void SetTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  Color drawColor() const { return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a}; }

  // Where the last layout put this graphic's rectangle; the UI system sets it every frame.
  void SetSpace(const UiSpace& space) {
    space_ = space;
    laidOut_ = true;
  }
  const UiSpace& space() const { return space_; }
  bool laidOut() const { return laidOut_; }
  // Whether a screen point (pixels, origin bottom-left) lands on it, as last laid out.
  bool Contains(glm::vec2 screenPoint) const { return laidOut_ && space_.ContainsScreenPoint(screenPoint); }
  // Adds this graphic's quads for this frame.
  virtual void Draw(UiDrawTarget& target) = 0;
  // Clips may drive "color.r", "color.g", "color.b", "color.a" (or "alpha"): fades and flashes.
  bool SetAnimatedFloat(std::string_view property, float value) override;

 protected:
  // The fields every graphic has, for a derived type's Describe.
  template <class T>
  static void DescribeGraphic(Fields<T>& f) {
    f.template Field<Color>("color", &T::color).template Field<bool>("raycastTarget", &T::raycastTarget);
  }

 private:
  Color tint_ = Color::White();
  UiSpace space_;
  bool laidOut_ = false;
};

}  // namespace engine
