#pragma once
// What dirt a day row's layout is made of, from the balance of the level
// documents: the day's planned number of patches, and its kinds, those of the
// day's tier and the tiers just below it in every size (kind = tier × sizes + size),
// in even shares. The first days are won with the starting washer, which washes
// tier 0 only: there tier 0 makes up the day's mission share and a margin.
#include <vector>

#include "tools/levelgen/balance.h"

namespace bake {

struct DayDirt {
  int row = 0;  // the layout "data" + row
  int day = 0;  // the day number, which names the scene "day" + day
  int bushes = 0;
  int sizes = 1;            // sizes of one tier: kinds come in runs of this many per tier
  std::vector<int> kinds;   // from the lowest tier up, sizes in order within a tier
  std::vector<int> counts;  // patches of each kind; they add up to bushes
};

class DayDirtPlan {
 public:
  // One entry per day row, in row order.
  static std::vector<DayDirt> FromBalance(const levelgen::Balance& balance);

 private:
  static void Share(DayDirt& dirt);
};

}  // namespace bake
