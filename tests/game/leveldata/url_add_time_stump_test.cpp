/*
 * Checks how a time stamp is appended to an address: t= and fourteen digits, after ? when there is
 * no query yet and after & when there is one, both for a given time and for the overload that
 * reads the clock.
 */
#include "game/leveldata/url_add_time_stump.h"

#include <gmock/gmock.h>

namespace washday::test {
namespace {

using ::testing::MatchesRegex;

// 5 March 2027, 07:08:09 local time: every field needs its leading zero.
const engine::LocalDateTime kMorning{2027, 3, 5, 7, 8, 9, 0};

TEST(UrlAddTimeStump, StartsAQueryWhenThereIsNone) {
  EXPECT_EQ(URLAddTimeStump::urlAddTimeStump("https://h/gleamfolk/data_v6_def.json", kMorning),
            "https://h/gleamfolk/data_v6_def.json?t=20270305070809");
}

TEST(UrlAddTimeStump, JoinsAnExistingQuery) {
  EXPECT_EQ(URLAddTimeStump::urlAddTimeStump("https://h/a.json?v=2", kMorning),
            "https://h/a.json?v=2&t=20270305070809");
}

TEST(UrlAddTimeStump, StampsTheCurrentTimeInFourteenDigits) {
  EXPECT_THAT(URLAddTimeStump::urlAddTimeStump("file:///levels/a.json"),
              MatchesRegex(R"(file:///levels/a\.json\?t=[0-9]{14})"));
  // ?x counts as a query even without a value.
  EXPECT_THAT(URLAddTimeStump::urlAddTimeStump("https://h/a?x"), MatchesRegex(R"(https://h/a\?x&t=[0-9]{14})"));
}

}  // namespace
}  // namespace washday::test
