#pragma once
// What a clip's curve drives: one axis of a transform value, the active flag,
// or a named float that a component exposes through AnimatedProperty.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class Channel {
  PositionX,
  PositionY,
  PositionZ,  // "localPosition.x" ...
  EulerX,
  EulerY,
  EulerZ,  // "localEulerAngles.x" ... (degrees)
  RotationX,
  RotationY,
  RotationZ,
  RotationW,  // "localRotation.x" ... (quaternion parts)
  ScaleX,
  ScaleY,
  ScaleZ,  // "localScale.x" ...
  Active,  // "active": on above 0.5, always stepped
  Float,   // any other name, e.g. "color.a" or "alpha"
};

// The channel a property name stands for; names it does not know are Float.
Channel ChannelOf(std::string_view property);

// Where a curve writes: the object at a child path below the animated one ("" for
// itself) and the property there. Made by MakeBinding, which numbers the path and
// the property so that the bindings of different clips compare cheaply.
struct CurveBinding {
  std::string path;
  std::string property;
  Channel channel = Channel::Float;
  uint32_t pathId = 0;
  uint32_t propertyId = 0;

  bool operator==(const CurveBinding& other) const { return pathId == other.pathId && propertyId == other.propertyId; }
};

CurveBinding MakeBinding(std::string path, std::string property);

}  // namespace engine
