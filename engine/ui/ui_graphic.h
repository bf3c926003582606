#pragma once
// Something a canvas draws in its element's rectangle: an image or a text.
// Graphics with raycastTarget take the pointer; a disabled one is neither drawn
// nor hit.
#include "engine/data/component_registry.h"
#include "engine/ui/ui_draw_target.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiGraphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Multiplies the colour when drawn: buttons tint their graphic to look pressed or disabled.
  void SetTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  Color drawColor() const { return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a}; }

  // The rectangle this graphic fills; nullptr when its object has no UiRect.
  UiRect* uiRect() const { return GetComponent<UiRect>(); }
  // Whether a screen point (pixels, origin bottom-left) lands on it, as last laid out.
  bool Contains(glm::vec2 screenPoint) const;
  // Adds this graphic's quads for this frame.
  virtual void Draw(UiDrawTarget& target) = 0;

 protected:
  // The fields every graphic has, for a derived type's Describe.
  template <class T>
  static void DescribeGraphic(Fields<T>& f) {
    f.template Field<Color>("color", &T::color).template Field<bool>("raycastTarget", &T::raycastTarget);
  }

 private:
  Color tint_ = Color::White();
};

}  // namespace engine
