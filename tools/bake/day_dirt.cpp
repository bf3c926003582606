#include "tools/bake/day_dirt.h"

#include <algorithm>

namespace bake {
namespace {

// Hands `total` patches out over counts[first, last) as evenly as possible, the first kinds taking the rest.
void Deal(std::vector<int>& counts, size_t first, size_t last, int total) {
  const int kinds = static_cast<int>(last - first);
  if (kinds == 0) return;
  for (size_t k = first; k < last; ++k)
    counts[k] = total / kinds + (static_cast<int>(k - first) < total % kinds ? 1 : 0);
}

}  // namespace

std::vector<DayDirt> DayDirtPlan::FromBalance(const levelgen::Balance& balance) {
  const int sizes = static_cast<int>(balance.dirt.variants.size());
  std::vector<DayDirt> rows;
  for (size_t row = 0; row < balance.days.size(); ++row) {
    const levelgen::DayPlan& plan = balance.days[row];
    DayDirt dirt{static_cast<int>(row), plan.day, plan.bushes, sizes, {}, {}};
    for (int tier = std::max(0, plan.tier - balance.dirt.tiersPerDay + 1); tier <= plan.tier; ++tier) {
      for (int size = 0; size < sizes; ++size) dirt.kinds.push_back(tier * sizes + size);
    }
    Share(dirt);
    rows.push_back(dirt);
  }
  return rows;
}

// Every kind of the day gets an even share: the upgrades bought along the way wash the
// harder tiers, as the level plan's pacing check assumes.
void DayDirtPlan::Share(DayDirt& dirt) {
  dirt.counts.assign(dirt.kinds.size(), 0);
  Deal(dirt.counts, 0, dirt.kinds.size(), dirt.bushes);
}

}  // namespace bake
