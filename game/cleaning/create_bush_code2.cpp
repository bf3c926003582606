/*
 * Builds this variant's call table, the one here that reaches circle point 21. objectCirclePoint
 * starts with 16 entries, so the scene's list needs 22 to cover every row.
 */
#include "game/cleaning/create_bush_code2.h"

namespace washday {

ScatterProgram CreateBushCode2::Program() {
  using P = ScatterProgram;
  // A type listed twice is dropped from two heights: point 5 gets 50 attempts of type 12 at height
  // 0 and 50 more at height 1.
  return P()
      .Row({0, 1}, P::Calls({8, 9}, 50, 4, {0, 1}))
      .Row({2}, P::Calls({8, 9, 10}, 20, 2, {0, 1, 2}))
      .Row({3}, P::Calls({10, 11}, 50, 4, {0, 1}))
      .Row({4}, P::Calls({10, 11}, 50, 3, {0, 1}))
      .Row({5}, P::Calls({12, 12}, 50, 2, {0, 1}))
      .Row({6}, P::Calls({13, 13}, 25, 3, {0, 1}))
      .Row({7}, P::Calls({14, 15, 14, 15}, 10, 3, {5, 6, 7, 8}))
      .Row({8}, P::Calls({15}, 30, 2, {8}))
      .Row({9, 10}, P::Calls({8, 9}, 30, 4, {0, 1}))
      .Row({11}, P::Calls({8, 9, 10}, 20, 2, {0, 1, 2}))
      .Row({12}, P::Calls({10, 11}, 30, 4, {0, 1}))
      .Row({13}, P::Calls({10, 11}, 30, 3, {0, 1}))
      .Row({14}, P::Calls({12, 12}, 30, 2, {0, 1}))
      .Row({15}, P::Calls({13, 13}, 25, 3, {0, 1}))
      .Row({16, 18}, P::Calls({3, 2, 1, 0}, 100, 3, {0, 1, 2, 3}))
      .Row({17, 19}, P::Calls({7, 6, 5, 4}, 100, 3, {0, 1, 2, 3}))
      .Row({20, 21}, P::Calls({1, 0, 1, 0}, 100, 4, {0, 1, 2, 3}));
}

}  // namespace washday
