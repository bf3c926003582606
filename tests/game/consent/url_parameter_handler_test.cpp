// The launching link's opt-out: which queries change the stored answer, and that a
// hostile query is read safely.
#include <gmock/gmock.h>

#include "game/consent/launcher/launcher.h"
#include "game/consent/url_parameter_handler/url_parameter_handler.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/game/consent/consent_world.h"

namespace washday::test {
namespace {

using orv::ptt::UrlParameterHandler;

// Feeds launching links to the URL handler and reads what ends up in the store. A test puts a link
// into the fixture's launchLink, which the service directory already points to, and then has the
// launcher create the handler, which reads the link at once. The handler stays in the world and
// reads the link again on resume. The last test calls the query parser directly, without a world.
struct LinkCase {
  std::string name;
  std::string url;
  StoredAnswer stored;  // from a fresh install
};

class LaunchLinkQuery : public ConsentWorld, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LaunchLinkQuery, SetsTheStoredAnswerOnlyForAWellFormedOptout) {
  // The assignment changes the object in place, so the pointer given to the directory stays valid
  // and the handler finds the new link.
  launchLink = services::LaunchLink(GetParam().url);
  orv::orvl::Launcher::InstantiateUrlParameterHandler(world);
  EXPECT_EQ(Stored(), GetParam().stored);
}

// -1 means that neither key was written. An opt-in by link also writes both keys, so it differs
// from an untouched store even though both mean that tracking is on in the toggle.
const StoredAnswer kUntouched{-1, -1};
const StoredAnswer kOptedOut{0, 1};
const StoredAnswer kOptedIn{1, 1};

// The value 1 opts out and another value opts in, even an empty one. Escapes are decoded before
// the split, so optout%3D1 becomes optout=1 and counts, while the broken %G1 does not become 1 and
// opts in. A piece with no equals sign, or with two, is dropped. The size limit covers the whole
// query: 13 characters before the padding make 4013, which is read, and 5013, which is ignored.
INSTANTIATE_TEST_SUITE_P(
    Queries, LaunchLinkQuery,
    ::testing::Values(LinkCase{"NoLink", "", kUntouched}, LinkCase{"NoQuery", "washday://open", kUntouched},
                      LinkCase{"BlankQuery", "washday://open?%20%09", kUntouched},
                      LinkCase{"OptoutOne", "washday://open?optout=1", kOptedOut},
                      LinkCase{"AmongOtherPairs", "washday://open?utm=mail&optout=1&x=y", kOptedOut},
                      LinkCase{"OptoutZero", "washday://open?optout=0", kOptedIn},
                      LinkCase{"OptoutOtherValue", "washday://open?optout=yes", kOptedIn},
                      LinkCase{"OptoutEmptyValue", "washday://open?optout=", kOptedIn},
                      LinkCase{"KeyWithoutEquals", "washday://open?optout", kUntouched},
                      LinkCase{"TwoEquals", "washday://open?optout=1=1", kUntouched},
                      LinkCase{"LaterKeyWins", "washday://open?optout=1&optout=0", kOptedIn},
                      LinkCase{"LaterKeyWinsOut", "washday://open?optout=0&optout=1", kOptedOut},
                      LinkCase{"KeyCaseMatters", "washday://open?OptOut=1", kUntouched},
                      LinkCase{"EmptyPieces", "washday://open?&&=&==&optout=1&", kOptedOut},
                      LinkCase{"EscapedValue", "washday://open?optout=%31", kOptedOut},
                      LinkCase{"EscapedEquals", "washday://open?optout%3D1", kOptedOut},
                      LinkCase{"BadEscape", "washday://open?optout=%G1", kOptedIn},
                      LinkCase{"CutEscape", "washday://open?optout=1%", kOptedIn},
                      LinkCase{"InTheFragmentOnly", "washday://open?a=b#optout=1", kUntouched},
                      LinkCase{"Huge", "washday://open?optout=1&pad=" + std::string(5000, 'x'), kUntouched},
                      LinkCase{"JustUnderTheLimit", "washday://open?optout=1&pad=" + std::string(4000, 'x'),
                               kOptedOut}),
    [](const auto& test) { return test.param.name; });

TEST_F(ConsentWorld, TheLinkIsLoggedWithoutItsControlCharacters) {
  // %0A and %0D decode to a line feed and a carriage return; the log shows a question mark in
  // place of each.
  launchLink = services::LaunchLink("washday://open?optout=1&x=%0Aerror: forged%0D");
  engine::test::LogCapture log;
  orv::orvl::Launcher::InstantiateUrlParameterHandler(world);
  ASSERT_TRUE(log.Contains("#OrvL: URLスキーム起動 : optout=1&x=?error: forged?"));
  EXPECT_TRUE(log.Contains("#OrvL: Optout"));
  // A line feed that got through would let the link's text begin a log line of its own.
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(ConsentWorld, OneHandlerARunThatLooksAgainOnResume) {
  orv::orvl::Launcher::InstantiateUrlParameterHandler(world);
  // The second call finds the handler already there and adds none.
  orv::orvl::Launcher::InstantiateUrlParameterHandler(world);
  EXPECT_EQ(world.FindObjectsOfType<UrlParameterHandler>().size(), 1u) << "one handler a run";
  EXPECT_EQ(Stored(), kUntouched);
  // The link changes while the handler exists, as when the app is brought back by a link. Nothing
  // is read until the resume.
  launchLink = services::LaunchLink("washday://open?optout=1");
  world.SendApplicationPause(true);
  EXPECT_EQ(Stored(), kUntouched) << "going to the background reads nothing";
  world.SendApplicationPause(false);
  EXPECT_EQ(Stored(), kOptedOut);
}

TEST(UrlParameterHandlerQuery, SplitsIntoPairsOfExactlyTwoParts) {
  // "b" has one part and "c=2=3" has three, so both are dropped. "=4" is kept under an empty key,
  // "d=" has an empty value, and the later a=5 replaces a=1.
  const auto pairs = UrlParameterHandler::ParseQuery("a=1&b&c=2=3&=4&d=&a=5");
  // The comparator is part of the map's type, so it has to match the parser's result for the two
  // maps to be compared.
  const std::map<std::string, std::string, std::less<>> expected{{"", "4"}, {"a", "5"}, {"d", ""}};
  EXPECT_EQ(pairs, expected);
}

}  // namespace
}  // namespace washday::test
