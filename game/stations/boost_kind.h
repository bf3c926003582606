#pragma once
// The four boosts a boost station offers, the saved flag each one sets and the
// reward type it is granted under (Capacity2 goes as 99, not 3).
#include <array>

#include "engine/data/field_codec.h"

namespace washday {

class MainCode;

enum class BoostKind { Range = 0, Speed = 1, Capacity1 = 2, Capacity2 = 3 };

// The window's child of each kind and the kind names of scene files, in enumeration order.
inline constexpr std::array<const char*, 4> kBoostKindNames{"Range", "Speed", "Capacity1", "Capacity2"};

// The reward type of a kind value 0 … 3 (3 is sent as 99).
int BoostRewardType(int kind);
// The saved flag of a reward type 0, 1, 2 or 99, or nullptr for any other.
int* BoostFlagOfRewardType(MainCode& main, int type);
// The saved flag of a kind value 0 … 3, or nullptr outside.
int* BoostFlagOfKind(MainCode& main, int kind);

}  // namespace washday

namespace engine {
template <>
struct EnumNames<washday::BoostKind> {
  static constexpr std::array<const char*, 4> names = washday::kBoostKindNames;
};
}  // namespace engine
