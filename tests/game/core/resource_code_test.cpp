#include "game/core/resource_code.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "game/ads/ga_code.h"
#include "game/services/local_services.h"
#include "game/services/outbox.h"
#include "tests/game/core/boot_world.h"
#include "tests/game/core/scripted_scenes.h"

namespace washday::test {
namespace {

// The boot's download scene with the boot objects and the game-analytics stand-in
// around it; "resource" holds ResourceCode and its hidden connection-error window.
class ResourceFlow : public BootWorld {
 protected:
  ResourceFlow() {
    engine::Device::SetAppVersion("2.5.0");  // as the app does at its start
    scenes = UseScriptedScenes(world);
    scenes->Add("resource", [this](engine::World& w) {
      auto& resource = w.CreateObject("ResourceCode").AddComponent<ResourceCode>();
      engine::Object& window = w.CreateObject("WindowConnectionError");
      window.SetActive(false);
      resource.objectUIWindowConnectionError = window;
    });
    engine::Object& gaObject = world.CreateObject("GACode");
    gaObject.AddComponent<DontDestroyCode>();
    main->gaCode = gaObject.AddComponent<GACode>();
    nlohmann::json document = washday::CompleteDocument();
    // The amount is text in the document; the tests expect it as the number 250 in data_money.
    document["first_money"] = "250";
    defDocument = document;
  }
  // services is a member of this class and is destroyed before the inherited world, so the world
  // has to let go of it first. The check covers a test that never called StartAnalytics. The
  // version is process-wide and is emptied for the tests that follow.
  ~ResourceFlow() override {
    engine::Device::SetAppVersion({});
    if (services) world.RemoveSystem(*services);
  }

  // Starts the analytics stand-in with its remote configuration arriving after a delay.
  void StartAnalytics(float remoteConfigSeconds, const nlohmann::json& remoteConfigs = nlohmann::json::object()) {
    // The settings are filled before the services are built from them. The delay is stored as
    // text: 0.5 becomes "0.500000".
    analyticsSettings.Set("analytics.remote_config_seconds", std::to_string(remoteConfigSeconds));
    analyticsSettings.MergeText(nlohmann::json{{"analytics", {{"remote_configs", remoteConfigs}}}}.dump(), "test");
    services.emplace(analyticsSettings);
    world.AddSystem(*services);
    services->gameAnalytics().Initialize();
  }
  // Boots: the boot objects wake, then "resource" opens.
  void OpenResource() {
    Frame();
    world.scenes().LoadScene("resource");
    Frame();
  }

  // Dereferences the lookup unchecked, so it needs a scene with a ResourceCode in it.
  ResourceCode& resource() { return *world.FindObjectOfType<ResourceCode>(); }
  bool WindowShown() { return world.FindObjectOfType<ResourceCode>()->objectUIWindowConnectionError->activeSelf(); }
  // ScriptedScenes records a load in Prepare, so this turns true when "game" is really requested;
  // reading it ahead goes to preparedAhead and does not count.
  bool GameLoaded() const { return !scenes->loads.empty() && scenes->loads.back() == "game"; }
  bool RunUntilGame() {
    return FramesUntil([this] { return GameLoaded(); });
  }
  // The game-analytics events of the outbox, by event name, with their context.
  std::map<std::string, nlohmann::json> AnalyticsEvents() const {
    // Parses one JSON object per line. An event sent twice keeps its last context, one without a
    // context gets an empty object, and a missing file gives an empty map.
    std::map<std::string, nlohmann::json> events;
    std::ifstream in(services::Outbox::Path());
    for (std::string line; std::getline(in, line);) {
      const auto event = nlohmann::json::parse(line);
      if (event["service"] == "game_analytics")
        events[event["event"]] = event.value("context", nlohmann::json::object());
    }
    return events;
  }
  static std::string DownloadVersionEvent() { return "dl_version:2.5.0"; }

  std::shared_ptr<ScriptedScenes> scenes;
  // Declared before services, which is built from it: members are destroyed in reverse order, so
  // the settings outlive the services.
  engine::Settings analyticsSettings;
  std::optional<services::LocalServices> services;
  nlohmann::json defDocument;
};

TEST_F(ResourceFlow, FailingEndpointShowsTheWindowThenRetriesTwoSecondsAfterItIsClosed) {
  StartAnalytics(0.5f);
  OpenResource();
  ASSERT_TRUE(FramesUntil([this] { return resource().state == ResourceCode::STATE_ERROR_SHOWN; }));
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(connection->connection_status, ConnectionCode::CONNECTION_NULL) << "the outcome was taken";
  Frames(300);  // the window waits for the player: no retry of its own
  EXPECT_EQ(resource().state, ResourceCode::STATE_ERROR_SHOWN);
  EXPECT_EQ(connection->connection_status, ConnectionCode::CONNECTION_NULL);

  // The document exists only from here on, so the first attempt had to fail and the retry can
  // succeed.
  WriteDocument("def", defDocument);
  resource().PushedButtonConnectionErrorClose();
  EXPECT_FALSE(WindowShown());
  // Two seconds are 60 frames; after 55 the retry must not have touched the connection yet.
  Frames(55);  // 1.83 seconds
  EXPECT_EQ(resource().state, ResourceCode::STATE_START);
  EXPECT_EQ(connection->connection_status, ConnectionCode::CONNECTION_NULL);
  ASSERT_TRUE(RunUntilGame());
  // The failed attempt has not counted as a play, so the count is 1 and the first-boot money is
  // still given.
  EXPECT_EQ(main->data_play_count, 1);
  EXPECT_EQ(main->data_money, 250);
}

TEST_F(ResourceFlow, FirstBootSendsTheVersionAndStartsTheMoneyFromTheDocument) {
  StartAnalytics(0.5f);
  WriteDocument("def", defDocument);
  OpenResource();
  ASSERT_TRUE(RunUntilGame());
  EXPECT_EQ(main->data_play_count, 1);
  EXPECT_EQ(main->data_money, 250);
  EXPECT_EQ(store->GetInt("data_play_count"), 1) << "saved before the game loads";
  EXPECT_EQ(store->GetInt("data_money"), 250);
  EXPECT_TRUE(AnalyticsEvents().contains(DownloadVersionEvent()));
}

TEST_F(ResourceFlow, LaterBootsCountButLeaveTheMoneyAlone) {
  StartAnalytics(0.5f);
  WriteDocument("def", defDocument);
  Frame();
  // Set after the boot objects have woken, so nothing they do at waking can overwrite the values.
  // A count of 3 makes this the fourth play, and the 250 of the document must not replace the 42.
  main->data_play_count = 3;
  main->data_money = 42;
  OpenResource();
  ASSERT_TRUE(RunUntilGame());
  EXPECT_EQ(main->data_play_count, 4);
  EXPECT_EQ(main->data_money, 42);
  EXPECT_FALSE(AnalyticsEvents().contains(DownloadVersionEvent()));
}

// Fixed-step runs (and this fixture) see a finished transfer in the frame after it started: the chain from
// the end of the wait to asking for "game" takes those two frames, not one frame per step.
TEST_F(ResourceFlow, AsksForTheGameInTheFrameAfterTheWaitEndsWhenTheDocumentIsAtHand) {
  // The record of errors is emptied first so that the check at the end speaks for this run alone.
  engine::Log::ClearRecorded();
  StartAnalytics(0.5f);
  WriteDocument("def", defDocument);
  OpenResource();
  ASSERT_TRUE(FramesUntil([this] { return resource().state != ResourceCode::STATE_CONFIG_NAME; }));
  EXPECT_EQ(resource().timer, 0.0f);
  EXPECT_EQ(resource().state, ResourceCode::STATE_WAIT) << "the download starts in the frame the wait ends";
  EXPECT_EQ(main->config_name, "def");
  Frame();
  EXPECT_TRUE(GameLoaded());
  EXPECT_EQ(main->data_play_count, 1);
  // "game" was read ahead during the wait, and the first day's scene once the document was in.
  EXPECT_EQ(scenes->preparedAhead, (std::vector<std::string>{"game", "game", "day1"}));
  EXPECT_TRUE(engine::Log::Errors().empty());
}

struct ConfigNameCase {
  const char* label;
  float remoteConfigSeconds;
  nlohmann::json remoteConfigs;
  const char* configName;       // the name the download used
  const char* customDimension;  // "" when none was set
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base next to the one ResourceFlow already has.
class ResourceConfigName : public ResourceFlow, public ::testing::WithParamInterface<ConfigNameCase> {};

TEST_P(ResourceConfigName, ComesFromTheRemoteConfigurationWhenReadyInTime) {
  const ConfigNameCase& c = GetParam();
  StartAnalytics(c.remoteConfigSeconds, c.remoteConfigs);
  nlohmann::json document = defDocument;
  // The two documents differ only in this amount, so data_money tells which one was downloaded:
  // 999 for "test_1", 250 for "def".
  document["first_money"] = "999";
  WriteDocument("def", defDocument);
  WriteDocument("test_1", document);
  OpenResource();
  ASSERT_TRUE(RunUntilGame());
  EXPECT_EQ(main->config_name, c.configName);
  EXPECT_EQ(main->data_money, std::string(c.configName) == "test_1" ? 999 : 250);
  // at() throws when the event was never sent, which fails the test; a missing dimension, by
  // contrast, reads as "" in the next check.
  const nlohmann::json context = AnalyticsEvents().at(DownloadVersionEvent());
  EXPECT_EQ(context.value("custom_01", ""), c.customDimension);
}

// The name used and the dimension sent can differ. "Test_1" is refused as a document name, so
// "def" is downloaded, yet the dimension still carries "Test_1". With a delay of five seconds the
// answer misses the two-second wait: "def" is used and no dimension is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceConfigName,
    ::testing::Values(ConfigNameCase{"ReadyWithAName", 0.5f, {{"config_name", "test_1"}}, "test_1", "test_1"},
                      ConfigNameCase{"ReadyWithoutTheKey", 0.5f, nlohmann::json::object(), "def", "def"},
                      ConfigNameCase{"ReadyWithAnInvalidName", 0.5f, {{"config_name", "Test_1"}}, "def", "Test_1"},
                      ConfigNameCase{"NotReadyInTwoSeconds", 5.0f, {{"config_name", "test_1"}}, "def", ""}),
    [](const ::testing::TestParamInfo<ConfigNameCase>& caseInfo) { return std::string(caseInfo.param.label); });

// A bare world has no boot objects for the component to find, so it asks for "main" instead of
// downloading. UseScriptedScenes supplies an empty "main"; without one, Prepare would throw.
TEST(ResourceWithoutBoot, LoadsMainInstead) {
  engine::World world;
  auto scenes = UseScriptedScenes(world);
  scenes->Add("resource", [](engine::World& w) { w.CreateObject("ResourceCode").AddComponent<ResourceCode>(); });
  world.scenes().LoadScene("resource");
  world.RunFrame(1.0f / 30.0f);
  EXPECT_EQ(scenes->loads, (std::vector<std::string>{"resource", "main"}));
}

}  // namespace
}  // namespace washday::test
