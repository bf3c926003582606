#pragma once
// Lets a clip drive named float values of a component that the animation module
// does not know, such as a UI image's colour. A component opts in by also
// deriving from AnimatedProperty:
//
//   class Image : public engine::Component, public engine::AnimatedProperty {
//     bool SetAnimatedFloat(std::string_view property, float value) override {
//       if (property == "color.a" || property == "alpha") { color.a = value; return true; }
//       ...
//       return false;
//     }
//   };
//
// A clip curve whose property is not a transform value or "active" (for example
// "color.r", "color.g", "color.b", "color.a", "alpha") is offered, every frame the
// clip plays, to each AnimatedProperty component of the curve's object in turn
// until one accepts it.
#include <string_view>

namespace engine {

class AnimatedProperty {
 public:
  virtual ~AnimatedProperty() = default;
  // Sets the named property; false when this component has no property of that name.
  virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
};

}  // namespace engine
