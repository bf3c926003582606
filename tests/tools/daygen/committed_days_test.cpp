// The committed day content: a description for every day number of the balance,
// each one playable, and every scene assets/scenes/day<n>.json exactly what daygen
// makes of its description (run the target daygen_assets after changing one).
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/files.h"
#include "tools/daygen/daygen.h"
#include "tools/daygen/layout_check.h"
#include "tools/levelgen/balance.h"

namespace daygen::test {
namespace {

class CommittedDays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    catalogues = new Catalogues(Daygen::LoadCatalogues(WASHDAY_ASSETS_DIR));
    days = new std::vector<DayDescription>(Daygen::LoadDays(WASHDAY_ASSETS_DIR));
  }
  static void TearDownTestSuite() {
    delete catalogues;
    delete days;
  }
  static Catalogues* catalogues;
  static std::vector<DayDescription>* days;
};

Catalogues* CommittedDays::catalogues = nullptr;
std::vector<DayDescription>* CommittedDays::days = nullptr;

TEST_F(CommittedDays, EveryDayNumberOfTheBalanceHasADescription) {
  const levelgen::Balance balance = levelgen::Balance::Load(WASHDAY_SOURCE_DIR "/tools/levelgen/balance.json");
  std::set<int> planned, described;
  for (const levelgen::DayPlan& plan : balance.days) planned.insert(plan.day);
  for (const DayDescription& day : *days) described.insert(day.day);
  EXPECT_EQ(described, planned);
}

TEST_F(CommittedDays, EveryDayIsPlayable) {
  const LayoutCheck check(*catalogues);
  for (const DayDescription& day : *days) {
    for (const std::string& problem : check.Problems(day)) ADD_FAILURE() << problem;
  }
}

TEST_F(CommittedDays, EverySceneIsWhatDaygenMakes) {
  for (const DayDescription& day : *days) {
    const auto committed =
        engine::ReadTextFile(std::filesystem::path(WASHDAY_ASSETS_DIR) / "scenes" / (DayScene::Name(day) + ".json"));
    ASSERT_TRUE(committed) << DayScene::Name(day) << " is missing";
    EXPECT_TRUE(*committed == DayScene::Text(day, *catalogues))
        << DayScene::Name(day) << " differs from its description";
  }
}

}  // namespace
}  // namespace daygen::test
