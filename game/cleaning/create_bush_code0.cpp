/*
 * Builds the call table of this variant, which Scatter replays in order; the largest rows give
 * circle points 1 and 6 600 attempts each.
 */
#include "game/cleaning/create_bush_code0.h"

namespace washday {

ScatterProgram CreateBushCode0::Program() {
  using P = ScatterProgram;
  // Types and heights pair up by position: here type 7 starts at height 0 and type 4 at height 3.
  return P()
      .Row({0, 7}, P::Calls({7, 6, 5, 4}, 100, 3, {0, 1, 2, 3}))
      .Row({1, 6}, P::Calls({3, 2, 1, 0}, 150, 5, {0, 1, 2, 3}))
      .Row({2, 3, 4, 5, 10, 11, 12, 13}, P::Calls({1, 0}, 70, 3, {0, 1}))
      .Row({8, 15}, P::Calls({7, 6, 5, 4}, 50, 3, {0, 1, 2, 3}))
      .Row({9, 14}, P::Calls({3, 2, 1, 0}, 100, 5, {0, 1, 2, 3}));
}

}  // namespace washday
