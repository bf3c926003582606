#pragma once
// The phases of the reward drone's visits.
#include <array>

#include "engine/data/field_codec.h"

namespace washday {

enum class DroneState { None = 0, Idle = 1, Enter = 2, Stay = 3, Exit = 4, Exiting = 5 };

}  // namespace washday

namespace engine {
template <>
struct EnumNames<washday::DroneState> {
  static constexpr std::array<const char*, 6> names{"None", "Idle", "Enter", "Stay", "Exit", "Exiting"};
};
}  // namespace engine
