/*
 * Turns a boost kind into its reward type, and that into a pointer to the matching MainCode field,
 * which callers can read or write in place.
 */
#include "game/stations/boost_kind.h"

#include "game/core/main_code.h"

namespace washday {

int BoostRewardType(int kind) { return kind == static_cast<int>(BoostKind::Capacity2) ? 99 : kind; }

int* BoostFlagOfRewardType(MainCode& main, int type) {
  switch (type) {
    case 0:
      return &main.data_boost_range;
    case 1:
      return &main.data_boost_speed;
    case 2:
      return &main.data_boost_capacity;
    case 99:
      return &main.data_boost_capacity2;
    default:
      return nullptr;
  }
}

int* BoostFlagOfKind(MainCode& main, int kind) {
  // Without this check a kind of 99 would pass through unchanged and select Capacity2's flag.
  if (kind < 0 || kind > static_cast<int>(BoostKind::Capacity2)) return nullptr;
  return BoostFlagOfRewardType(main, BoostRewardType(kind));
}

}  // namespace washday
