// A day's scatter over its ground: the planned patches of the day's kinds, in
// even shares, over circles inside the ground that keep their distance from the
// stations, low tiers near the start and high ones far in.
#include "tools/bake/ground_scatter.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>

#include "tools/bake/bake_error.h"
#include "tools/levelgen/balance.h"

namespace bake::test {
namespace {

// Loaded from the balance file on first use and then shared, so the tests index the same 40 rows;
// row 0 is day 1.
const std::vector<DayDirt>& Plan() {
  static const std::vector<DayDirt> plan =
      DayDirtPlan::FromBalance(levelgen::Balance::Load(WASHDAY_SOURCE_DIR "/tools/levelgen/balance.json"));
  return plan;
}

// Adds the half-open range from first up to but not including last.
int Sum(const std::vector<int>& counts, size_t first, size_t last) {
  int sum = 0;
  for (size_t k = first; k < last; ++k) sum += counts[k];
  return sum;
}

// Kinds are numbered four to a tier, so kind / 4 is the tier. Day 1 has tiers 0 and 1, kinds 0 to
// 7; day 10 has tiers 2 to 5, which is 4 × 4 = 16 kinds from 8 to 23.
TEST(DayDirtPlan, GivesEachRowItsPatchesAndTheKindsOfItsTierAndTheThreeBelow) {
  ASSERT_EQ(Plan().size(), 40u);
  const DayDirt& first = Plan()[0];
  EXPECT_EQ(first.day, 1);
  EXPECT_EQ(first.bushes, 120);
  EXPECT_EQ(first.kinds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "tier 1 and tier 0; there is none below";
  const DayDirt& tenth = Plan()[9];
  ASSERT_EQ(tenth.kinds.size(), 16u);
  EXPECT_EQ(tenth.kinds.front(), 8) << "tier 5 and tiers 2 to 4";
  EXPECT_EQ(tenth.kinds.back(), 23);
  // The shares have to add up to the day's total, so rounding may neither lose nor add a patch.
  for (const DayDirt& dirt : Plan()) EXPECT_EQ(Sum(dirt.counts, 0, dirt.counts.size()), dirt.bushes) << dirt.day;
}

// A total that doesn't divide by the number of kinds leaves a remainder, which may be spread by
// one patch per kind at most: 10 over 4 kinds is 3, 3, 2, 2.
TEST(DayDirtPlan, EveryDaySharesItsKindsEvenly) {
  for (const DayDirt& dirt : Plan()) {
    const auto [least, most] = std::minmax_element(dirt.counts.begin(), dirt.counts.end());
    EXPECT_LE(*most - *least, 1) << "day " << dirt.day << " shares its kinds evenly";
  }
}

struct Counted {
  int patches = 0;
  std::map<int, int> byKind;
};

// One kind may be spread over several calls, so attempts are summed by kind instead of counting
// calls.
Counted Count(const ScatterPlan& plan) {
  Counted counted;
  for (const washday::ScatterCall& call : plan.calls) {
    counted.patches += call.attempts;
    counted.byKind[call.type] += call.attempts;
  }
  return counted;
}

const GroundBounds kGround{{-10, -13}, {10, 13}};

TEST(GroundScatter, DropsThePlannedPatchesOfEachKind) {
  // The first row, an early one and the last, so that both short and full lists of kinds are
  // tried.
  for (size_t row : {size_t{0}, size_t{4}, size_t{39}}) {
    const DayDirt& dirt = Plan()[row];
    const Counted counted = Count(GroundScatter::Plan(kGround, {}, dirt));
    EXPECT_EQ(counted.patches, dirt.bushes) << "row " << row;
    // Equal sizes rule out a kind the day doesn't have; the lookups below then find each planned
    // kind.
    ASSERT_EQ(counted.byKind.size(), dirt.kinds.size()) << "row " << row;
    for (size_t k = 0; k < dirt.kinds.size(); ++k) {
      EXPECT_EQ(counted.byKind.at(dirt.kinds[k]), dirt.counts[k]) << "row " << row << " kind " << dirt.kinds[k];
    }
  }
}

TEST(GroundScatter, KeepsCirclesOnTheGroundAndAwayFromStations) {
  const std::vector<KeepOut> stations = {{{6, -9}, 2.4f}, {{-7, 10}, 1.6f}};
  const ScatterPlan plan = GroundScatter::Plan(kGround, stations, Plan()[2]);
  ASSERT_FALSE(plan.points.empty());
  for (const glm::vec2& point : plan.points) {
    // The whole circle, not just its centre, has to stay inside the margin; 1e-4 allows for float
    // rounding.
    EXPECT_GE(point.x - plan.radius, kGround.min.x + GroundScatter::kEdgeMargin - 1e-4f);
    EXPECT_LE(point.y + plan.radius, kGround.max.y - GroundScatter::kEdgeMargin + 1e-4f);
    // A circle may overlap a station's spot by up to half its own radius: with a circle radius of
    // 1, a station of radius 2.4 keeps centres at least 2.9 away.
    for (const KeepOut& station : stations)
      EXPECT_GE(glm::distance(point, station.at), station.radius + plan.radius * 0.5f);
  }
  for (const washday::ScatterCall& call : plan.calls) {
    // The cast turns a negative index into a huge one, so this single comparison checks both ends.
    ASSERT_LT(static_cast<size_t>(call.point), plan.points.size());
    EXPECT_EQ(call.radius, plan.radius);
  }
}

// The calls are expected in tier order, lowest first, with y growing from the start inwards. Only
// the tiers of the first and last call are compared, since the order of kinds inside a tier is
// left open.
TEST(GroundScatter, LaysLowTiersNearTheStartAndHighOnesFarIn) {
  const DayDirt& dirt = Plan()[20];
  const ScatterPlan plan = GroundScatter::Plan(kGround, {}, dirt);
  const washday::ScatterCall& first = plan.calls.front();
  const washday::ScatterCall& last = plan.calls.back();
  EXPECT_EQ(first.type / 4, dirt.kinds.front() / 4);
  EXPECT_EQ(last.type / 4, dirt.kinds.back() / 4);
  EXPECT_LT(plan.points[static_cast<size_t>(first.point)].y, plan.points[static_cast<size_t>(last.point)].y);
}

// A plan has one radius for all its circles, so comparing the first day's with the last day's is
// enough.
TEST(GroundScatter, MoreDirtPacksTheCirclesCloser) {
  const float sparse = GroundScatter::Plan(kGround, {}, Plan()[0]).radius;
  const float dense = GroundScatter::Plan(kGround, {}, Plan()[39]).radius;
  EXPECT_GT(sparse, dense);
}

TEST(GroundScatter, GroundWithNoRoomForACircleIsAnError) {
  EXPECT_THROW(GroundScatter::Plan({{-1, -1}, {1, 1}}, {}, Plan()[0]), BakeError);
}

}  // namespace
}  // namespace bake::test
