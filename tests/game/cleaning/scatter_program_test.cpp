// The four bakers' fixed programs as their tables give them: how many calls and
// attempts, how many circle points they need, and the order the calls run in.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/cleaning/create_bush_code0.h"
#include "game/cleaning/create_bush_code1.h"
#include "game/cleaning/create_bush_code2.h"
#include "game/cleaning/create_bush_code3.h"

namespace washday::test {
namespace {

// The expected totals of one variant, written out as plain numbers so that a changed table entry
// shows up as a failure.
struct VariantCase {
  const char* name;
  ScatterProgram program;
  size_t calls;
  int attempts;
  int points;
  int highestType;
};

// Built inside a function, so the programs are made when a test runs and not while the test
// binary's globals are being set up.
std::vector<VariantCase> Variants() {
  return {{"CreateBushCode0", CreateBushCode0::Program(), 48, 4320, 16, 7},
          {"CreateBushCode1", CreateBushCode1::Program(), 34, 2470, 14, 11},
          {"CreateBushCode2", CreateBushCode2::Program(), 59, 3490, 22, 15},
          {"CreateBushCode3", CreateBushCode3::Program(), 68, 4200, 21, 19}};
}

TEST(ScatterPrograms, HaveTheCallsAttemptsAndPointsOfTheirTables) {
  for (const VariantCase& variant : Variants()) {
    SCOPED_TRACE(variant.name);
    const std::vector<ScatterCall> calls = variant.program.OrderedCalls();
    EXPECT_EQ(calls.size(), variant.calls);
    EXPECT_EQ(variant.program.TotalAttempts(), variant.attempts);
    EXPECT_EQ(variant.program.PointCount(), variant.points);
    int highest = 0;
    // The highest types rise by four from one variant to the next: 7, 11, 15, 19.
    for (const ScatterCall& call : calls) highest = std::max(highest, call.type);
    EXPECT_EQ(highest, variant.highestType);
  }
}

TEST(ScatterPrograms, RunByCirclePointInIncreasingOrder) {
  for (const VariantCase& variant : Variants()) {
    const std::vector<ScatterCall> calls = variant.program.OrderedCalls();
    // Equal neighbours are allowed, because several calls may share a circle point.
    for (size_t i = 1; i < calls.size(); ++i)
      ASSERT_LE(calls[i - 1].point, calls[i].point) << variant.name << " call " << i;
  }
}

// Filters the ordered list without sorting it again, so the result shows the order in which the
// calls really run.
std::vector<ScatterCall> CallsOfPoint(const ScatterProgram& program, int point) {
  std::vector<ScatterCall> calls;
  for (const ScatterCall& call : program.OrderedCalls()) {
    if (call.point == point) calls.push_back(call);
  }
  return calls;
}

// Ordering by point must leave calls of the same point in table order. Variant 0 has types 7, 6,
// 5, 4 at point 7, and variant 3 alternates 4, 5, 4, 5 at point 2, so a sort that also looked at
// the type would fail.
TEST(ScatterPrograms, KeepARowsOrderWithinAPoint) {
  struct PointCase {
    const char* name;
    ScatterProgram program;
    int point;
    std::vector<ScatterCall> calls;
  };
  const std::vector<PointCase> cases = {
      {"variant 0, point 7",
       CreateBushCode0::Program(),
       7,
       {{7, 7, 100, 3, 0}, {7, 6, 100, 3, 1}, {7, 5, 100, 3, 2}, {7, 4, 100, 3, 3}}},
      {"variant 1, point 7",
       CreateBushCode1::Program(),
       7,
       {{7, 10, 30, 4, 5}, {7, 11, 25, 4, 6}, {7, 10, 30, 4, 7}, {7, 11, 25, 4, 8}}},
      {"variant 2, point 8", CreateBushCode2::Program(), 8, {{8, 15, 30, 2, 8}}},
      {"variant 3, point 2",
       CreateBushCode3::Program(),
       2,
       {{2, 4, 50, 4, 0}, {2, 5, 50, 4, 1}, {2, 4, 50, 5, 2}, {2, 5, 50, 3, 3}}},
      {"variant 3, point 4", CreateBushCode3::Program(), 4, {{4, 12, 50, 4, 3}, {4, 13, 50, 4, 2}}},
  };
  for (const PointCase& c : cases) EXPECT_EQ(CallsOfPoint(c.program, c.point), c.calls) << c.name;
}

TEST(ScatterPrograms, ARowPairsEachTypeWithOneHeight) {
  // Two types with a single height cannot be paired, so building the row throws instead of
  // dropping or reusing an entry.
  EXPECT_THROW(ScatterProgram::Calls({1, 0}, 70, 3, {0}), std::invalid_argument);
}

}  // namespace
}  // namespace washday::test
