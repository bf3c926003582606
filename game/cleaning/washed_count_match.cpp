#include "game/cleaning/washed_count_match.h"

namespace washday {

int MatchWashedCount(const std::bitset<SLOT_COUNT>& patches, std::array<uint8_t, SLOT_COUNT>& cells, int washed) {
  int alreadyWashed = 0;
  for (size_t slot = 0; slot < patches.size(); ++slot) {
    if (patches[slot] && cells[slot] != 1) ++alreadyWashed;
  }
  // Too few washed: wash dirty cells; too many: dirty washed ones. Either way from slot 0.
  const bool wash = alreadyWashed < washed;
  const int toChange = wash ? washed - alreadyWashed : alreadyWashed - washed;
  int changed = 0;
  for (size_t slot = 0; slot < patches.size() && changed < toChange; ++slot) {
    uint8_t& cell = cells[slot];
    if (!patches[slot] || (cell == 1) != wash) continue;
    cell = wash ? 0 : 1;
    ++changed;
  }
  return changed;
}

}  // namespace washday
