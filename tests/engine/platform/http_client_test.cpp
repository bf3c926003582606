/*
 * Runs the HTTP client against a local server process and checks the error kind, status, body and
 * error text of each result. The fixture prepares one folder with a certificate and a document
 * tree, and tests that need a server start their own on it, with options that make it slow, broken
 * or failing. Most requests go through Fetch, which blocks until the request is done. The URL
 * policy is checked separately, without a server.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/platform/settings.h"
#include "engine/platform/url_policy.h"
#include "tests/engine/platform/closed_port.h"
#include "tests/engine/platform/level_server_process.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

constexpr const char* kDocument = R"({"dataPac_Days": {"element0": {"Day": "1"}}, "speed": "3500"})";
constexpr const char* kDocumentPath = "/gleamfolk/data_v6_def.json";

class HttpClientTest : public ::testing::Test {
 protected:
  // Runs once for this suite and again for the derived HttpFailureTest suite. Each run puts a new
  // folder in the same static pointer, which works because one suite is torn down before the next
  // is set up.
  static void SetUpTestSuite() {
    folder_ = new test::TempFolder();
    ASSERT_TRUE(test::LevelServerProcess::MakeCertificate(folder_->path()));
    std::filesystem::create_directories(Root() / "gleamfolk");
    std::ofstream(Root() / "gleamfolk" / "data_v6_def.json") << kDocument;
  }
  static void TearDownTestSuite() { delete folder_; }

  // The served tree is a subfolder, so cert.pem lies one level above it. The EscapingPath case
  // depends on this: %2e%2e decodes to "..", and the server must answer 404 instead of handing out
  // the certificate.
  static std::filesystem::path Root() { return folder_->path() / "levels"; }
  // Makes the generated certificate the authority to verify against; a client without this option
  // rejects the server.
  static HttpOptions TrustingTestCa() { return {.caFile = (folder_->path() / "cert.pem").string()}; }

  // Polls as the game does, once a frame, until the request is done.
  static HttpResult Fetch(const HttpClient& client, const std::string& url, int timeoutSeconds) {
    // The client may be a temporary made in the caller's argument list; it lives until the
    // caller's whole expression ends, and so outlasts the request.
    const auto request = client.Get(url, timeoutSeconds);
    while (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return request->result();
  }

  static test::TempFolder* folder_;
};

test::TempFolder* HttpClientTest::folder_ = nullptr;

TEST_F(HttpClientTest, FetchesADocumentIgnoringTheQuery) {
  test::LevelServerProcess server(folder_->path(), Root());
  ASSERT_TRUE(server.running());
  // The query is added after the path, and the server must still find the file by the path alone.
  const HttpResult result = Fetch(HttpClient(TrustingTestCa()), server.Url(kDocumentPath) + "?t=20261223053000", 5);
  EXPECT_TRUE(result.ok()) << result.errorText;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, kDocument);
  EXPECT_EQ(result.errorText, "");
}

TEST_F(HttpClientTest, TrackingReplyCarriesTheConfiguredMessage) {
  // The message contains quotes so that the test also shows them escaped in the JSON reply.
  test::LevelServerProcess server(folder_->path(), Root(), {"--tracking-message", "Allow \"tracking\"?"});
  ASSERT_TRUE(server.running());
  const HttpResult result = Fetch(HttpClient(TrustingTestCa()), server.Url("/apps/tracking/?nocache=417"), 5);
  EXPECT_TRUE(result.ok()) << result.errorText;
  EXPECT_EQ(result.body, R"({"message":"Allow \"tracking\"?"})");
}

// One failure: the options that provoke it on the server, the request, and the error and status it
// must give.
struct FailingFetch {
  const char* name;
  std::vector<std::string> serverOptions;
  std::string path;
  int timeoutSeconds;
  HttpError error;
  long status;
};

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailingFetch> {};

TEST_P(HttpFailureTest, ReportsTheKindOfFailure) {
  const FailingFetch& fetch = GetParam();
  test::LevelServerProcess server(folder_->path(), Root(), fetch.serverOptions);
  ASSERT_TRUE(server.running());
  const HttpResult result = Fetch(HttpClient(TrustingTestCa()), server.Url(fetch.path), fetch.timeoutSeconds);
  EXPECT_EQ(result.error, fetch.error) << result.errorText;
  EXPECT_EQ(result.status, fetch.status);
  EXPECT_FALSE(result.ok());
  // Each kind of failure must also come with a text to log or show.
  EXPECT_NE(result.errorText, "");
}

// The status tells how far the reply got. It is 0 on the timeout, since the 3000 ms delay outlasts
// the 1 second allowed, and 200 for the truncated body, where the status arrived but the content
// broke off; there only the error reveals the failure.
INSTANTIATE_TEST_SUITE_P(
    Server, HttpFailureTest,
    ::testing::Values(
        FailingFetch{"MissingDocument", {}, "/gleamfolk/data_v6_test_9.json", 5, HttpError::HttpStatus, 404},
        FailingFetch{"ServerError", {"--status", "500"}, kDocumentPath, 5, HttpError::HttpStatus, 500},
        FailingFetch{"EscapingPath", {}, "/%2e%2e/cert.pem", 5, HttpError::HttpStatus, 404},
        FailingFetch{"SlowerThanTheTimeout", {"--delay-ms", "3000"}, kDocumentPath, 1, HttpError::Timeout, 0},
        FailingFetch{"TruncatedBody", {"--truncate", "10"}, kDocumentPath, 5, HttpError::Other, 200}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HttpClientTest, ClosedPortIsNoConnection) {
  // Must stay in scope until the fetch is over, since the port is held only while this object
  // lives.
  const test::ClosedPort nobodyListens;
  // Port 0 means the socket could not be set up, and the test would then prove nothing.
  ASSERT_GT(nobodyListens.port(), 0);
  const std::string url = "https://127.0.0.1:" + std::to_string(nobodyListens.port()) + kDocumentPath;
  const HttpResult result = Fetch(HttpClient(TrustingTestCa()), url, 5);
  EXPECT_EQ(result.error, HttpError::NoConnection) << result.errorText;
  EXPECT_EQ(result.status, 0);
}

TEST_F(HttpClientTest, UntrustedCertificateFailsWhileVerificationIsOn) {
  test::LevelServerProcess server(folder_->path(), Root());
  ASSERT_TRUE(server.running());
  // The default client does not know the test certificate, so the connection fails before any
  // content is accepted.
  const HttpResult result = Fetch(HttpClient(), server.Url(kDocumentPath), 5);
  EXPECT_EQ(result.error, HttpError::Other);
  EXPECT_EQ(result.body, "");
}

TEST_F(HttpClientTest, FileAddressesWorkTheSameWay) {
  const HttpClient client;
  const std::string folder = "file://" + Root().string();
  const HttpResult found = Fetch(client, folder + kDocumentPath, 5);
  EXPECT_TRUE(found.ok()) << found.errorText;
  EXPECT_EQ(found.body, kDocument);
  const HttpResult missing = Fetch(client, folder + "/gleamfolk/data_v6_test_1.json", 5);
  // A file has no HTTP status to report, so a missing one is Other and not HttpStatus.
  EXPECT_EQ(missing.error, HttpError::Other);
  EXPECT_NE(missing.errorText, "");
}

TEST_F(HttpClientTest, OtherSchemesAreRefused) {
  const HttpResult result = Fetch(HttpClient(), "ftp://127.0.0.1/data.json", 5);
  // Other, not NoConnection: the scheme itself is turned down.
  EXPECT_EQ(result.error, HttpError::Other);
}

// Plain http is refused before any connection unless local testing allows it.
TEST(UrlPolicy, AllowsHttpsAndFilesAndPlainHttpOnlyWhenAsked) {
  const struct {
    const char* url;
    bool strict;  // allowed by default
    bool local;   // allowed with http.allow_plain_http
  } cases[] = {{"https://levels.example/a.json", true, true}, {"HTTPS://levels.example/a.json", true, true},
               {"file:///assets/levels/a.json", true, true},  {"http://levels.example/a.json", false, true},
               {"ftp://levels.example/a.json", false, false}, {"levels.example/a.json", false, false},
               {"javascript:alert(1)", false, false}};
  for (const auto& c : cases) {
    // Refusal returns the reason as text, so an empty one means the address is allowed.
    EXPECT_EQ(UrlPolicy{}.Refusal(c.url).empty(), c.strict) << c.url;
    EXPECT_EQ(UrlPolicy{true}.Refusal(c.url).empty(), c.local) << c.url;
  }
  Settings settings;
  // The nested object is read as the key http.allow_plain_http; without it the option stays off.
  settings.MergeText(R"({"http": {"allow_plain_http": true}})", "test");
  EXPECT_TRUE(HttpOptions::FromSettings(settings).allowPlainHttp);
  EXPECT_FALSE(HttpOptions::FromSettings(Settings()).allowPlainHttp);
}

TEST_F(HttpClientTest, PlainHttpIsRefusedWithAClearReason) {
  const HttpResult result = Fetch(HttpClient(), "http://127.0.0.1:9/data.json", 5);
  EXPECT_EQ(result.error, HttpError::Other);
  // The text is checked because Other alone covers several different failures.
  EXPECT_NE(result.errorText.find("plain http is refused"), std::string::npos) << result.errorText;
}

TEST_F(HttpClientTest, DroppingARunningRequestIsSafe) {
  // The 3 second delay keeps the request running while it is dropped, and the 30 second timeout is
  // too long to end it first.
  test::LevelServerProcess server(folder_->path(), Root(), {"--delay-ms", "3000"});
  ASSERT_TRUE(server.running());
  const HttpClient client(TrustingTestCa());
  auto request = client.Get(server.Url(kDocumentPath), 30);
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->result().error, HttpError::Other);  // readable, but not a result yet
  request.reset();                                       // cancels and waits for the worker
}

}  // namespace
}  // namespace engine
