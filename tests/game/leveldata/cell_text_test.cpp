/*
 * Checks how the text of a table cell becomes a whole number, a decimal or one element of a list.
 * Text that does not fit the expected form gives an empty optional, not zero or a partly read
 * number. The cases run independently of each other, each passing one text to one parser, and the
 * count of list elements is tested on the same splitting rule.
 */
#include "game/leveldata/cell_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace washday {
namespace {

struct IntCase {
  std::string text;
  std::optional<int> expected;
};

class CellInt : public ::testing::TestWithParam<IntCase> {};

// The whole text has to be the number, so a plus sign, a space or trailing letters refuse it.
// Leading zeros do not change the base: "007" is 7.
TEST_P(CellInt, ParsesOnlyPlainDecimalIntegers) { EXPECT_EQ(ParseCellInt(GetParam().text), GetParam().expected); }

// 2147483647 is the largest 32-bit int and is accepted; one more is refused and does not wrap
// round.
INSTANTIATE_TEST_SUITE_P(Cases, CellInt,
                         ::testing::Values(IntCase{"0", 0}, IntCase{"42", 42}, IntCase{"-1", -1}, IntCase{"007", 7},
                                           IntCase{"2147483647", 2147483647}, IntCase{"", std::nullopt},
                                           IntCase{"-", std::nullopt}, IntCase{"+5", std::nullopt},
                                           IntCase{" 5", std::nullopt}, IntCase{"5 ", std::nullopt},
                                           IntCase{"1.5", std::nullopt}, IntCase{"1e3", std::nullopt},
                                           IntCase{"12a", std::nullopt}, IntCase{"--1", std::nullopt},
                                           IntCase{"2147483648", std::nullopt}));

struct DecimalCase {
  std::string text;
  std::optional<float> expected;
};

class CellDecimal : public ::testing::TestWithParam<DecimalCase> {};

// Exact comparison works because the expected values, such as 1.5 and -0.25, have exact binary
// forms.
TEST_P(CellDecimal, ParsesDigitsWithAnOptionalPointWhateverTheLocale) {
  EXPECT_EQ(ParseCellDecimal(GetParam().text), GetParam().expected);
}

// A point needs a digit on both sides, so ".5" and "5." are refused. So are "inf", "nan" and
// "1e3", which the standard library's strtof would take.
INSTANTIATE_TEST_SUITE_P(Cases, CellDecimal,
                         ::testing::Values(DecimalCase{"250", 250.0f}, DecimalCase{"1.5", 1.5f},
                                           DecimalCase{"-0.25", -0.25f}, DecimalCase{"0", 0.0f},
                                           DecimalCase{"", std::nullopt}, DecimalCase{"1,5", std::nullopt},
                                           DecimalCase{".5", std::nullopt}, DecimalCase{"5.", std::nullopt},
                                           DecimalCase{"1.2.3", std::nullopt}, DecimalCase{"+1.5", std::nullopt},
                                           DecimalCase{" 1.5", std::nullopt}, DecimalCase{"1e3", std::nullopt},
                                           DecimalCase{"inf", std::nullopt}, DecimalCase{"nan", std::nullopt}));

// The element index is zero-based, and an absent expected value means that the list has no such
// element.
struct ElementCase {
  std::string text;
  char separator;
  int element;
  std::optional<std::string> expected;
};

class CellList : public ::testing::TestWithParam<ElementCase> {};

TEST_P(CellList, SplitsAtEverySeparatorKeepingEmptyPieces) {
  const ElementCase& c = GetParam();
  const auto piece = CellElement(c.text, c.separator, c.element);
  // The piece is turned into a string of its own, so that both sides of the comparison are
  // optionals of the same type.
  EXPECT_EQ(piece ? std::optional<std::string>(std::string(*piece)) : std::nullopt, c.expected);
}

// "0,,1" splits into "0", "" and "1": element 1 is present but empty, unlike element 2 of "30/12",
// which is absent. A separator that does not occur leaves the whole text as element 0.
INSTANTIATE_TEST_SUITE_P(Cases, CellList,
                         ::testing::Values(ElementCase{"30/12", '/', 0, "30"}, ElementCase{"30/12", '/', 1, "12"},
                                           ElementCase{"30/12", '/', 2, std::nullopt}, ElementCase{"0,,1", ',', 1, ""},
                                           ElementCase{"0,,1", ',', 2, "1"}, ElementCase{"3", ',', 0, "3"},
                                           ElementCase{"", ',', 0, ""}, ElementCase{"1,2", ',', -1, std::nullopt},
                                           ElementCase{"30/12", ',', 0, "30/12"}));

// The count is the number of separators plus one: two commas in "0,,1" give 3. Empty text gives 1,
// which agrees with CellElement returning an empty element 0 for it.
TEST(CellListCount, CountsEmptyPiecesAsElements) {
  EXPECT_EQ(CountCellElements("0,,1", ','), 3);
  EXPECT_EQ(CountCellElements("", ','), 1);
  EXPECT_EQ(CountCellElements("0,0,0,1,1", ','), 5);
}

}  // namespace
}  // namespace washday
