/*
 * Checks date formatting and time zone conversion against fixed instants, and the random generator
 * through many draws from fixed seeds. The zone test changes TZ for the whole process and relies
 * on destructors to put back both the environment and the C library's idea of the zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include "engine/platform/local_date_time.h"
#include "engine/platform/random.h"
#include "tests/engine/platform/scoped_environment.h"

namespace engine {
namespace {

TEST(LocalDateTimeTest, FormatsZeroPaddedFields) {
  const LocalDateTime time{2026, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(time.Format(), "20260304050607");
  EXPECT_EQ(time.Format("yyyyMMdd-HHmmss"), "20260304-050607");
  EXPECT_EQ(time.Format("HH:mm:ss.fff"), "05:06:07.008");
  const LocalDateTime late{2026, 12, 31, 23, 59, 59, 999};
  EXPECT_EQ(late.Format("t=yyyyMMddHHmmss"), "t=20261231235959");
}

TEST(LocalDateTimeTest, BreaksAnInstantIntoLocalFields) {
  // Declared before environment and so destroyed after it: TZ gets its old value first, and
  // tzset() then makes the C library read it.
  struct ZoneReset {
    ~ZoneReset() { tzset(); }  // after the environment is back
  } zoneReset;
  test::ScopedEnvironment environment;
  environment.Set("TZ", "UTC");
  tzset();
  // 2026-12-23 05:30:00.250 UTC
  const auto instant = std::chrono::system_clock::from_time_t(1798003800) + std::chrono::milliseconds(250);
  const LocalDateTime time = LocalDateTime::At(instant);
  EXPECT_EQ(time.Format("yyyyMMddHHmmss.fff"), "20261223053000.250");
  EXPECT_EQ(LocalDateTime::Now().Format().size(), 14u);
  // POSIX offsets count westward, so JST-9 is nine hours ahead of UTC and 05:30 becomes 14:30 on
  // the same day.
  environment.Set("TZ", "JST-9");
  tzset();
  EXPECT_EQ(LocalDateTime::At(instant).Format("yyyyMMddHHmmss"), "20261223143000");
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int value = a.Range(0, 1000);
    EXPECT_EQ(value, b.Range(0, 1000));
    differs |= value != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryOtherValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  // From -3 up to and including 3 there are seven values.
  EXPECT_EQ(seen.size(), 7u);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  // The width of this range does not fit in an int, so the draw exercises the arithmetic at its
  // extreme.
  const int wide = random.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomTest, FloatRangeStaysWithinBothEndsInEitherOrder) {
  Random random(9);
  for (int i = 0; i < 2000; ++i) {
    const float up = random.Range(0.1f, 0.3f);
    ASSERT_GE(up, 0.1f);
    ASSERT_LE(up, 0.3f);
    const float down = random.Range(2.0f, -2.0f);
    ASSERT_GE(down, -2.0f);
    ASSERT_LE(down, 2.0f);
    const float unit = random.Value01();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
  }
  EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace engine
