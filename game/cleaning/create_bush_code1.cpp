/*
 * Builds this variant's call table, mostly two types per circle point at heights 0 and 1, with
 * four-call stacks from height 5 up at points 7 to 9.
 */
#include "game/cleaning/create_bush_code1.h"

namespace washday {

ScatterProgram CreateBushCode1::Program() {
  using P = ScatterProgram;
  // Point 7 is written call by call because its attempts alternate between 30 and 25, while Calls
  // gives one count to all its types.
  return P()
      .Row({0, 1, 2, 10, 11, 12, 13}, P::Calls({4, 5}, 100, 4, {0, 1}))
      .Row({3, 4}, P::Calls({6, 7}, 100, 4, {0, 1}))
      .Row({5, 6}, P::Calls({8, 9}, 100, 4, {0, 1}))
      .Row({7}, {{10, 30, 4, 5}, {11, 25, 4, 6}, {10, 30, 4, 7}, {11, 25, 4, 8}})
      .Row({8, 9}, P::Calls({10, 11, 10, 11}, 20, 4, {5, 6, 7, 8}));
}

}  // namespace washday
