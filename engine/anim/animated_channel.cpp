/*
 * Turns the path and property names of a curve into a binding that is cheap to compare and
 * dispatch. The strings are looked up once, when the binding is made; after that, equality needs
 * just the two ids, and the channel says which transform value to write.
 */
#include "engine/anim/animated_channel.h"

#include <array>
#include <map>
#include <utility>

namespace engine {
namespace {

// The same number for equal names, for the life of the program.
uint32_t NameId(const std::string& name) {
  static std::map<std::string, uint32_t, std::less<>> ids;
  // The size is read before the insertion, so ids start at 1 and 0 stays the mark of a binding not
  // made by MakeBinding. A known name keeps its first id.
  return ids.try_emplace(name, static_cast<uint32_t>(ids.size() + 1)).first->second;
}

}  // namespace

Channel ChannelOf(std::string_view property) {
  static constexpr std::array<std::pair<std::string_view, Channel>, 14> kNames{{
      {"localPosition.x", Channel::PositionX},
      {"localPosition.y", Channel::PositionY},
      {"localPosition.z", Channel::PositionZ},
      {"localEulerAngles.x", Channel::EulerX},
      {"localEulerAngles.y", Channel::EulerY},
      {"localEulerAngles.z", Channel::EulerZ},
      {"localRotation.x", Channel::RotationX},
      {"localRotation.y", Channel::RotationY},
      {"localRotation.z", Channel::RotationZ},
      {"localRotation.w", Channel::RotationW},
      {"localScale.x", Channel::ScaleX},
      {"localScale.y", Channel::ScaleY},
      {"localScale.z", Channel::ScaleZ},
      {"active", Channel::Active},
  }};
  for (const auto& [name, channel] : kNames) {
    if (name == property) return channel;
  }
  // Not an error: the name is kept in the binding and offered to the object's components when the
  // pose is applied.
  return Channel::Float;
}

CurveBinding MakeBinding(std::string path, std::string property) {
  CurveBinding binding;
  // Ids and channel are taken before the strings are moved away below.
  binding.pathId = NameId(path);
  binding.propertyId = NameId(property);
  binding.channel = ChannelOf(property);
  binding.path = std::move(path);
  binding.property = std::move(property);
  return binding;
}

}  // namespace engine
