// Setting a day's status cells to the saved count of washed patches, over every shipped layout.
#include "game/cleaning/washed_count_match.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/resources.h"
#include "game/cleaning/day_layout.h"

namespace washday {
namespace {

// A negative type marks an empty slot, so the bits set are exactly the slots that hold a patch.
std::bitset<4096> PatchesOf(const DayLayout& layout) {
  std::bitset<4096> patches;
  for (int slot = 0; slot < DayLayout::SLOT_COUNT; ++slot) patches[static_cast<size_t>(slot)] = layout.Type(slot) >= 0;
  return patches;
}

// A cell of 0 means washed. Zeros in slots without a patch are not counted.
int WashedAmong(const std::bitset<4096>& patches, const std::array<uint8_t, 4096>& cells) {
  int washed = 0;
  for (size_t slot = 0; slot < patches.size(); ++slot) washed += patches[slot] && cells[slot] == 0;
  return washed;
}

TEST(MatchWashedCount, EveryShippedDayTakesAnyCountAndThenAgrees) {
  engine::Resources::Instance().SetRoot(WASHDAY_ASSETS_DIR);
  for (int row = 0; row < 40; ++row) {
    SCOPED_TRACE(row);
    const auto layout = DayLayout::Load(row);
    ASSERT_TRUE(layout);
    const std::bitset<4096> patches = PatchesOf(*layout);
    const int total = static_cast<int>(patches.count());
    ASSERT_GT(total, 0);
    // Covers both directions: 0 forces cells already cleared on patches back to unwashed, while
    // total needs all of them cleared. The last value asks for more than exist and must stop at
    // total.
    for (int washed : {0, 1, total / 2, total - 1, total, total + 5}) {
      std::array<uint8_t, 4096> cells;
      cells.fill(1);
      // A lagging file: a few cells washed already, some of them where no patch lies.
      for (size_t slot = 0; slot < 4096; slot += 97) cells[slot] = 0;
      // Kept to prove that cells without a patch are left exactly as they were, zeros included.
      const std::array<uint8_t, 4096> before = cells;
      MatchWashedCount(patches, cells, washed);
      EXPECT_EQ(WashedAmong(patches, cells), std::min(washed, total)) << washed;
      for (size_t slot = 0; slot < 4096; ++slot) {
        if (!patches[slot]) {
          ASSERT_EQ(cells[slot], before[slot]) << "a slot without a patch changed: " << slot;
        }
      }
      EXPECT_EQ(MatchWashedCount(patches, cells, washed), 0) << "a second pass changes nothing";
    }
  }
}

}  // namespace
}  // namespace washday
