/*
 * Routes an animated property name to one colour channel; an unknown name returns false and
 * changes nothing.
 */
#include "engine/ui/ui_graphic.h"

namespace engine {

bool UiGraphic::SetAnimatedFloat(std::string_view property, float value) {
  if (property == "color.r") color.r = value;
  else if (property == "color.g") color.g = value;
  else if (property == "color.b") color.b = value;
  else if (property == "color.a" || property == "alpha") color.a = value;
  else return false;
  return true;
}

}  // namespace engine
