// A fixed-step run takes nothing from the machine: the locale's language, the network
// interfaces and the firmware's model are pinned to one answer, which the report lists.
#include "game/app/repeatable_run.h"

#include <gtest/gtest.h>

#include "engine/platform/app_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/http_request.h"
#include "engine/platform/network_reachability.h"
#include "engine/platform/system_language.h"
#include "tests/engine/platform/scoped_environment.h"

namespace washday::test {
namespace {

constexpr float kFixedStep = 1.0f / 30.0f;

// Puts the process-wide pins and the network setting back after each test.
class RepeatableRunTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::SystemLanguage::Pin(std::nullopt);
    engine::Device::PinModel(std::nullopt);
    engine::AppSettings().Set("network.force", "auto");
    engine::HttpRequest::SetLockstep(false);
  }

  static CommandLine Options(float fixedDt) {
    CommandLine options;
    options.fixedDt = fixedDt;
    return options;
  }
  static bool Online() {
    return engine::NetworkReachability::FromSettings(engine::AppSettings()).IsInternetReachable();
  }

  engine::test::ScopedEnvironment environment_;
};

TEST_F(RepeatableRunTest, AFixedStepRunSpeaksEnglishWhateverTheLocaleSays) {
  environment_.Set("LC_ALL", "ja_JP.UTF-8");
  environment_.Set("LANG", "de_DE.UTF-8");
  MakeRunRepeatable(Options(0.0f));
  EXPECT_EQ(engine::SystemLanguage::Current().iso, "ja") << "a played run follows the machine";
  MakeRunRepeatable(Options(kFixedStep));
  EXPECT_EQ(engine::SystemLanguage::Current().iso, "en");
  EXPECT_EQ(engine::Device::Model(), "Desktop");
  EXPECT_EQ(DeviceInputs(), (nlohmann::json{{"language", "en"}, {"network", "online"}, {"model", "Desktop"}}));
}

TEST_F(RepeatableRunTest, AFixedStepRunIsOnlineUnlessTheCommandForcesTheNetwork) {
  struct Case {
    const char* force;
    float fixedDt;
    const char* after;
  };
  for (const Case& c : {Case{"auto", kFixedStep, "online"}, Case{"offline", kFixedStep, "offline"},
                        Case{"online", kFixedStep, "online"}, Case{"auto", 0.0f, "auto"}}) {
    engine::AppSettings().Set("network.force", c.force);
    MakeRunRepeatable(Options(c.fixedDt));
    EXPECT_EQ(engine::AppSettings().GetString("network.force"), c.after) << c.force << " at step " << c.fixedDt;
  }
  engine::AppSettings().Set("network.force", "auto");
  MakeRunRepeatable(Options(kFixedStep));
  EXPECT_TRUE(Online()) << "whatever the machine's interfaces";
}

// The launcher starts its transfer while its scene loads, before the first frame: a
// fixed-step run waits for transfers from the moment its settings are read.
TEST_F(RepeatableRunTest, AFixedStepRunWaitsForEveryTransferFromTheStart) {
  MakeRunRepeatable(Options(0.0f));
  EXPECT_FALSE(engine::HttpRequest::Lockstep()) << "a played run keeps its transfers in the background";
  MakeRunRepeatable(Options(kFixedStep));
  EXPECT_TRUE(engine::HttpRequest::Lockstep());
}

}  // namespace
}  // namespace washday::test
