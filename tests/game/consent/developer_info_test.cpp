// The developer information's texts and the tracking reply as it is read.
#include <gmock/gmock.h>

#include "game/consent/privacy_tracking_consent/privacy_tracking_developer_info.h"
#include "game/consent/privacy_tracking_consent/tracking_response.h"

namespace orv::ptt {
namespace {

// Tests two plain value types without a world or a server: the developer info that fills in
// addresses and texts, and the parser of the tracking reply. Info() returns a fresh copy with
// fixed values, so a test can change the name or a link without affecting another. The parser
// tests feed bodies straight to Parse, which gives an empty optional for a body it refuses, and
// then ask HasMessage whether there is a text to show.
PrivacyTrackingDeveloperInfo Info() {
  return {"Washday Works", "track.example:8443", "https://washday.example/privacy/", "https://washday.example/terms/"};
}

TEST(PrivacyTrackingDeveloperInfo, TrackingUrlCarriesTheMillisecondsOfNow) {
  engine::LocalDateTime now;
  // The number goes in without padding, so 7 gives nocache=7 and not 007; 0 and 999 are the ends
  // of the range.
  for (const int millisecond : {0, 7, 999}) {
    now.millisecond = millisecond;
    EXPECT_EQ(Info().TrackingUrl(now),
              "https://track.example:8443/apps/tracking/?nocache=" + std::to_string(millisecond));
  }
  // now still holds 999 from the last pass of the loop.
  EXPECT_EQ(Info().DebugTrackingUrl(now), "https://track.example:8443/apps/tracking/?nocache=999&debug_area=FR");
}

TEST(PrivacyTrackingDeveloperInfo, LinksTextIsTheFixedFormatWithTheDeveloperFilledIn) {
  EXPECT_EQ(PrivacyTrackingDeveloperInfo::DeveloperLinksFormat.size(), 157u);
  EXPECT_EQ(Info().GetDeveloperLinksText(),
            "<line-height=110%><b>Washday Works</b><size=80%>\n"
            "<link=https://washday.example/terms/><#0000FF><u>Terms of Service</u></link>\n"
            "<link=https://washday.example/privacy/><#0000FF><u>Privacy Policy</u></link><#000>");
}

TEST(PrivacyTrackingDeveloperInfo, ReplacesEveryPlaceholderNameFirst) {
  PrivacyTrackingDeveloperInfo info = Info();
  // Two placeholders side by side are both filled, while the unknown %X_LINK% and the unclosed
  // %D_NAME at the end stay as they are.
  EXPECT_EQ(info.ApplyDeveloperInfoToDialogFormatText("%D_NAME%%D_NAME% %P_LINK% %T_LINK% %X_LINK% %D_NAME"),
            "Washday WorksWashday Works https://washday.example/privacy/ https://washday.example/terms/ %X_LINK% "
            "%D_NAME");
  // The name is put in before the links, so a name holding a link placeholder gets the link.
  info._name = "Works (%P_LINK%)";
  EXPECT_EQ(info.ApplyDeveloperInfoToDialogFormatText("%D_NAME%"), "Works (https://washday.example/privacy/)");
  // A replacement holding its own placeholder does not repeat forever.
  info._privacyPolicyUrl = "%P_LINK%";
  EXPECT_EQ(info.ApplyDeveloperInfoToDialogFormatText("%P_LINK%"), "%P_LINK%");
}

struct ReplyCase {
  const char* body;
  bool read;
  bool hasMessage;
};

TEST(TrackingResponse, ReadsAnObjectOfStringsAndIgnoresTheRest) {
  // An object is read even when its message is missing or not a string; it then counts as having
  // no message. Another top-level value, or text that is not complete JSON, is refused. Blank
  // characters alone are no message, but "  x  " is one.
  const ReplyCase cases[] = {
      {R"({})", true, false},
      {R"({"message": ""})", true, false},
      {R"({"message": " \t\r\n"})", true, false},
      {R"({"message": "May we?"})", true, true},
      {R"({"message": "  x  "})", true, true},
      {R"({"message": 1, "country_code": "JP"})", true, false},
      {R"({"message": null})", true, false},
      {R"({"message": ["a"]})", true, false},
      {R"(["message"])", false, false},
      {R"("message")", false, false},
      {R"(null)", false, false},
      {"", false, false},
      {"<html>busy</html>", false, false},
      {R"({"message": "cut)", false, false},
  };
  for (const ReplyCase& reply : cases) {
    const auto response = TrackingResponse::Parse(reply.body);
    EXPECT_EQ(response.has_value(), reply.read) << reply.body;
    // The check above does not end the test on failure, so an empty result must not be
    // dereferenced here.
    if (response) {
      EXPECT_EQ(response->HasMessage(), reply.hasMessage) << reply.body;
    }
  }
  const auto full = TrackingResponse::Parse(
      R"({"country_code":"FR","state_name":"IDF","city_name":"Paris","postal_code":"75001","message":"m"})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->country_code, "FR");
  EXPECT_EQ(full->postal_code, "75001");
}

TEST(TrackingResponse, DeepOrLongRepliesAreRefusedUnread) {
  // The brackets balance and a message follows them, so the body is well-formed JSON and the
  // refusal cannot come from its syntax.
  const std::string deep = R"({"x":)" + std::string(20000, '[') + std::string(20000, ']') + R"(,"message":"m"})";
  EXPECT_FALSE(TrackingResponse::Parse(deep).has_value());
  const std::string nested = R"({"a":{"b":{"c":[1]}},"message":"m"})";
  EXPECT_TRUE(TrackingResponse::Parse(nested).has_value()) << "a little nesting is fine";
  // The padding alone is MaxBytes long and the text around it adds 24 bytes, so the body is just
  // over the limit.
  const std::string padded = R"({"message":"m","pad":")" + std::string(TrackingResponse::MaxBytes, 'x') + R"("})";
  EXPECT_FALSE(TrackingResponse::Parse(padded).has_value());
}

}  // namespace
}  // namespace orv::ptt
