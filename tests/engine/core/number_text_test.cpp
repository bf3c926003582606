// The portable number texts give what the standard library's to_chars and from_chars give
// where it has them, so both builds read and write numbers alike.
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace engine {
namespace {

// Gives the standard library's own shortest text, the reference ShortestText is compared with. A
// double needs at most 24 characters in this form, so 64 always suffice and the error needs no
// check. to_chars writes no terminating zero, so the string is cut at the end pointer.
template <class T>
std::string ToChars(T value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

TEST(NumberTextTest, ShortestTextOfChosenValues) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},       {-0.0, "-0"},     {100.0, "100"},    {12.5, "12.5"},
      {0.1, "0.1"},     {1e20, "1e+20"},  {1e-7, "1e-07"},   {123456789.0, "123456789"},
      {0.001, "0.001"}, {-2.25, "-2.25"}, {1e100, "1e+100"}, {5e-324, "5e-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << c.value;
  EXPECT_EQ(ShortestText(0.1f), "0.1");
  EXPECT_EQ(ShortestText(16777216.0f), "16777216");
  EXPECT_EQ(ShortestText(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(ShortestText(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(ShortestText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

// Random bit patterns over the whole range, and the small integers and percentages the game prints.
TEST(NumberTextTest, ShortestTextMatchesToChars) {
  std::mt19937_64 random(7);
  // The fixed seed draws the same numbers in every run, so a failure can be repeated. Each round
  // uses one draw's low 32 bits for the float and a whole second draw for the double.
  for (int i = 0; i < 20000; ++i) {
    const auto f = std::bit_cast<float>(static_cast<uint32_t>(random()));
    const auto d = std::bit_cast<double>(random());
    // Infinities and NaNs also turn up among random bits; they are skipped here and checked by
    // name in the chosen values.
    if (std::isfinite(f)) {
      ASSERT_EQ(ShortestText(f), ToChars(f));
    }
    if (std::isfinite(d)) {
      ASSERT_EQ(ShortestText(d), ToChars(d));
    }
  }
  // Covers -10.00 to 1000.00 in hundredths, and the same counters as whole numbers.
  for (int i = -1000; i <= 100000; ++i) {
    ASSERT_EQ(ShortestText(static_cast<float>(i) / 100.0f), ToChars(static_cast<float>(i) / 100.0f));
    ASSERT_EQ(ShortestText(static_cast<float>(i)), ToChars(static_cast<float>(i)));
  }
}

TEST(NumberTextTest, ParsesWhatFromCharsParses) {
  const char* texts[] = {"0",     "-0",     "12.5", ".5",  "5.",     "1e3",   "1E-3", "-2.25",    "inf", "-inf",
                         "nan",   "",       "-",    " 1",  "1 ",     "+1",    "0x10", "1e",       "abc", "1.2.3",
                         "1e400", "1e-400", "--1",  "12a", "3.4e38", "1e-40", ".",    "infinity", "1,5"};
  for (const char* text : texts) {
    const std::string_view view(text);
    double expected = 0.0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), expected);
    // from_chars stops at the first character it cannot use: "12a" yields 12 with the end at 'a'.
    // ParseDouble must refuse such leftovers, as well as out-of-range values like "1e400".
    const bool whole = error == std::errc() && end == view.data() + view.size();
    const std::optional<double> parsed = ParseDouble(view);
    ASSERT_EQ(parsed.has_value(), whole) << '"' << text << '"';
    // NaN never equals itself, so for "nan" it is enough that a value came back.
    if (whole && !std::isnan(expected)) {
      EXPECT_EQ(*parsed, expected) << text;
    }
  }
}

TEST(NumberTextTest, FloatsParseToTheNearestFloat) {
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  // 16777217 is 2^24 + 1, halfway between two neighbouring floats; the tie goes to the even one,
  // 16777216.
  EXPECT_EQ(ParseFloat("16777217"), 16777216.0f);
  EXPECT_EQ(ParseFloat("1e39"), std::nullopt);
  EXPECT_EQ(ParseFloat("-7.5"), -7.5f);
  EXPECT_EQ(ParseFloat("7.5px"), std::nullopt);
}

}  // namespace
}  // namespace engine
