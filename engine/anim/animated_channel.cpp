#include "engine/anim/animated_channel.h"

#include <array>
#include <utility>

namespace engine {

Channel ChannelOf(std::string_view property) {
  static constexpr std::array<std::pair<std::string_view, Channel>, 14> kNames{{
      {"localPosition.x", Channel::PositionX},    {"localPosition.y", Channel::PositionY},
      {"localPosition.z", Channel::PositionZ},    {"localEulerAngles.x", Channel::EulerX},
      {"localEulerAngles.y", Channel::EulerY},    {"localEulerAngles.z", Channel::EulerZ},
      {"localRotation.x", Channel::RotationX},    {"localRotation.y", Channel::RotationY},
      {"localRotation.z", Channel::RotationZ},    {"localRotation.w", Channel::RotationW},
      {"localScale.x", Channel::ScaleX},          {"localScale.y", Channel::ScaleY},
      {"localScale.z", Channel::ScaleZ},          {"active", Channel::Active},
  }};
  for (const auto& [name, channel] : kNames) {
    if (name == property) return channel;
  }
  return Channel::Float;
}

}  // namespace engine
