// The frame-time summary of the exit report.
#include "engine/platform/frame_stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct SummaryCase {
  std::vector<double> samples;
  double median, p99, max;
  size_t over2;
};

class FrameStatsSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(FrameStatsSummary, GivesRanksMaxAndHitches) {
  FrameStats stats;
  for (double sample : GetParam().samples) stats.Add(sample);
  EXPECT_EQ(stats.count(), GetParam().samples.size());
  EXPECT_DOUBLE_EQ(stats.Median(), GetParam().median);
  EXPECT_DOUBLE_EQ(stats.Percentile(0.99), GetParam().p99);
  EXPECT_DOUBLE_EQ(stats.Max(), GetParam().max);
  EXPECT_EQ(stats.CountAbove(2.0), GetParam().over2);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameStatsSummary,
                         ::testing::Values(SummaryCase{{}, 0.0, 0.0, 0.0, 0},
                                           // exactly 2 ms is not a hitch; out of order samples are ranked
                                           SummaryCase{{2.0, 0.5, 7.0, 1.0, 2.5}, 2.0, 7.0, 7.0, 2},
                                           SummaryCase{{0.3, 0.3, 0.3, 0.3}, 0.3, 0.3, 0.3, 0}));

}  // namespace
}  // namespace engine
