/*
 * Checks how markup is split into runs of text with one style each. Every run is turned into a
 * short readable line, so a case is just markup and the lines it should give, and a failure prints
 * both in plain form. The table covers nesting, closing and malformed tags; two further tests take
 * a longer dialog text and the path that leaves markup unparsed.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace engine {
namespace {

// A run as one readable line: text, then only the style parts that differ from plain.
std::string Describe(const TextRun& run) {
  std::ostringstream out;
  out << '"' << run.text << '"';
  const TextStyle& s = run.style;
  // Parts equal to the default are left out, so an unexpected style shows up as extra words and
  // fails the comparison.
  if (s.size != TagLength{}) out << " size=" << s.size.value << (s.size.percent ? "%" : "");
  if (s.color) {
    // Rounds rather than truncates: 128 / 255 kept as a float may come back as slightly less than
    // 128.
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    out << " color=" << byte(s.color->r) << ',' << byte(s.color->g) << ',' << byte(s.color->b) << ','
        << byte(s.color->a);
  }
  if (s.bold) out << " b";
  if (s.underline) out << " u";
  if (!s.link.empty()) out << " link=" << s.link;
  if (s.lineHeight) out << " line-height=" << s.lineHeight->value << (s.lineHeight->percent ? "%" : "");
  return out.str();
}

std::vector<std::string> DescribeAll(std::string_view markup) {
  std::vector<std::string> lines;
  for (const TextRun& run : ParseRichText(markup)) lines.push_back(Describe(run));
  return lines;
}

struct Case {
  const char* name;
  const char* markup;
  std::vector<std::string> runs;
};

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesIntoStyledRuns) { EXPECT_EQ(DescribeAll(GetParam().markup), GetParam().runs); }

// Tags that can't be read stay in the text and do not split it, so "<size=big>a<color=#12>b" is
// one run. A closing tag with nothing to close vanishes instead. Closing a nested tag brings back
// the value outside it, as "c" returns to 50% after the 200% of "b".
const Case kCases[] = {
    {"Plain", "GET\n120", {"\"GET\n120\""}},
    {"SizePercent", "DAY <size=120%>7</size>", {"\"DAY \"", "\"7\" size=120%"}},
    {"SizeUnits", "<size=40>a</size>b", {"\"a\" size=40", "\"b\""}},
    {"NestedSizeAndColour",
     "<size=120%><color=#FFDE00>3</color></size> wrenches recovery",
     {"\"3\" size=120% color=255,222,0,255", "\" wrenches recovery\""}},
    {"ShortColourTag", "<#0000FF>blue</color>x", {"\"blue\" color=0,0,255,255", "\"x\""}},
    {"ThreeDigitColourLastsToTheEnd", "a<#000>b", {"\"a\"", "\"b\" color=0,0,0,255"}},
    {"ColourWithAlphaAndName",
     "<color=#FF000080>a</color><color=\"yellow\">b",
     {"\"a\" color=255,0,0,128", "\"b\" color=255,255,0,255"}},
    {"BoldAndUnderline", "<b>x<u>y</u></b>z", {"\"x\" b", "\"y\" b u", "\"z\""}},
    {"TagNamesIgnoreCase", "<B>x</b><COLOR=#fff>y", {"\"x\" b", "\"y\" color=255,255,255,255"}},
    {"SameTagNestsAndUnwinds",
     "<size=50%>a<size=200%>b</size>c</size>d",
     {"\"a\" size=50%", "\"b\" size=200%", "\"c\" size=50%", "\"d\""}},
    {"Links",
     "<link=https://example.test/tos><u>Terms</u></link> & <link=\"p p\">P</link>",
     {"\"Terms\" u link=https://example.test/tos", "\" & \"", "\"P\" link=p p"}},
    {"LineHeight", "<line-height=110%>a\nb", {"\"a\nb\" line-height=110%"}},
    {"UnknownTagIsText", "<wave>hi</wave>", {"\"<wave>hi</wave>\""}},
    {"BadValueIsText", "<size=big>a<color=#12>b", {"\"<size=big>a<color=#12>b\""}},
    {"NegativeSizeIsText", "<size=-10>a", {"\"<size=-10>a\""}},
    {"UnclosedBracketIsText", "a < b <b", {"\"a < b <b\""}},
    {"BracketBeforeATag", "x <<b>y", {"\"x <\"", "\"y\" b"}},
    {"EmptyTagIsText", "<>", {"\"<>\""}},
    {"CloseWithNothingOpenIsDropped", "</size>a</b>", {"\"a\""}},
    {"OnlyTags", "<b></b>", {}},
};

INSTANTIATE_TEST_SUITE_P(Markup, RichTextCases, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RichText, DeveloperLinksOfTheConsentDialog) {
  const std::string markup =
      "<line-height=110%><b>Dev</b><size=80%>\n<link=https://d.test/t><#0000FF><u>Terms of Service</u></link>\n"
      "<link=https://d.test/p><#0000FF><u>Privacy Policy</u></link><#000>";
  // The size and both blue tags are never closed, so they last past their links, and the line feed
  // between the links is still blue. Link and underline do end there, which makes that line feed a
  // run of its own. The final black tag has no text after it and gives no run.
  const std::vector<std::string> expected = {
      "\"Dev\" b line-height=110%",
      "\"\n\" size=80% line-height=110%",
      "\"Terms of Service\" size=80% color=0,0,255,255 u link=https://d.test/t line-height=110%",
      "\"\n\" size=80% color=0,0,255,255 line-height=110%",
      "\"Privacy Policy\" size=80% color=0,0,255,255 u link=https://d.test/p line-height=110%",
  };
  EXPECT_EQ(DescribeAll(markup), expected);
}

TEST(RichText, PlainRunsKeepTags) {
  const std::vector<TextRun> runs = PlainTextRuns("<b>x</b>");
  // Stops the test here if the count is wrong, since the first element is read next.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>x</b>");
  EXPECT_EQ(runs[0].style, TextStyle{});
}

}  // namespace
}  // namespace engine
