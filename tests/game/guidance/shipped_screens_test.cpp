// What the shipped scenes show: the lap scene's pictures for every lap it is shown
// after, money flying to the money counter, and the day's progress on the gauge.
#include <gtest/gtest.h>

#include "engine/data/asset_cache.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/guidance/clean_progress_gauge.h"
#include "game/leveldata/data_code.h"
#include "tests/game/guidance/shipped_game.h"

namespace washday::test {
namespace {

class ShippedScreens : public ShippedGame {
 protected:
  const engine::AssetRef& Sprite(const char* path) {
    return world().Find(path)->GetComponent<engine::UiImage>()->sprite;
  }
  // Whether a screen point lies on a shown element.
  bool On(const char* path, glm::vec2 point) {
    const engine::UiRect& rect = *world().Find(path)->GetComponent<engine::UiRect>();
    const glm::vec2 centre = rect.ScreenCenter();
    const glm::vec2 half = glm::abs(rect.ScreenCorners()[2] - rect.ScreenCorners()[0]) * 0.5f;
    return glm::all(glm::lessThanEqual(glm::abs(point - centre), half));
  }
};

TEST_F(ShippedScreens, LapSceneShowsARealPictureOfEachLapAndTheNext) {
  ASSERT_TRUE(Boot());
  std::vector<std::string> rewards, nexts;
  for (int lap = 1; lap <= 5; ++lap) {
    SCOPED_TRACE(lap);
    main().data_lap_count = lap;
    world().scenes().LoadScene("lapClear");
    Frames(2);
    for (const char* image : {"Canvas/Reward", "Canvas/NextCard/NextReward"}) {
      ASSERT_TRUE(Sprite(image)) << image << " has no picture";
      EXPECT_TRUE(engine::AssetCache::Instance().ReadBytes(Sprite(image).name)) << Sprite(image).name;
    }
    rewards.push_back(Sprite("Canvas/Reward").name);
    nexts.push_back(Sprite("Canvas/NextCard/NextReward").name);
  }
  for (size_t lap = 1; lap < rewards.size(); ++lap) {
    EXPECT_EQ(nexts[lap - 1], rewards[lap]) << "the next bonus shown is the one the next lap gives";
    EXPECT_NE(rewards[lap - 1], rewards[lap]) << "every lap has its own picture";
  }
}

TEST_F(ShippedScreens, MoneyFliesToTheMoneyCounter) {
  ASSERT_TRUE(Boot());
  Frames(2);
  const auto* camera = game->mainCamera.get();
  const glm::vec3 target = world().Find("WorldMoneyTarget")->transform().position();
  const glm::vec2 onScreen = camera->WorldToScreenPoint(target);
  EXPECT_TRUE(On("Canvas/MoneyBase", onScreen)) << onScreen.x << ", " << onScreen.y;
  EXPECT_FALSE(On("Canvas/EnergyBase", onScreen));
}

TEST_F(ShippedScreens, GaugeShowsTheCleanShareTowardTheDirtMission) {
  ASSERT_TRUE(Boot());
  const int target = main().dataCode->getDataDays_MissionBushPercent(main().data_day_index);
  main().data_sticked = game->total_bush_count / 4;
  Frames(1);
  const float share = game->CheckFinishPercent();
  EXPECT_FLOAT_EQ(world().Find("Canvas/Progress/Fill")->GetComponent<engine::UiImage>()->fillAmount,
                  share / static_cast<float>(target));
  EXPECT_EQ(world().Find("Canvas/Progress/Label")->GetComponent<engine::UiText>()->text,
            CleanProgressGauge::Caption(share, target));
}

TEST_F(ShippedScreens, DayOneOpensWithTheFirstHintAndTheArrowOnWashableDirt) {
  ASSERT_TRUE(Boot());
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/TutoCaption0"));
  EXPECT_TRUE(Shown("Player/Myself/Arrow/Arrow3D"));
  const glm::vec3 mark = world().Find("Tuto/Tuto0")->transform().position();
  bool onDirt = false;
  for (int slot = 0; slot < DirtField::SLOT_MAX; ++slot) {
    onDirt |= game->bushs.bush_status[static_cast<size_t>(slot)] == DirtField::STATUS_BUSH_ACTIVE &&
              game->bushs.PositionOf(slot) == mark;
  }
  EXPECT_TRUE(onDirt) << "the first mark stands on a patch the washer can wash";

  main().data_tuto = 1;
  game->UpdateTuto();
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/TutoCaption0"));
  EXPECT_TRUE(Shown("Canvas/TutoCaption1"));
  EXPECT_EQ(world().Find("Tuto/Tuto1")->transform().position(), world().Find("DustBox0")->transform().position())
      << "the second mark stands on the dust box";
}

TEST(CleanProgressGaugeText, CaptionAndFill) {
  struct Case {
    float share;
    int target;
    const char* caption;
    float fill;
  };
  const Case cases[] = {
      {0.0f, 70, "CLEAN 0% / 70%", 0.0f},
      {69.99f, 70, "CLEAN 69% / 70%", 69.99f / 70.0f},  // never shown as met before it is
      {85.0f, 70, "CLEAN 85% / 70%", 1.0f},
      {100.0f, 0, "CLEAN 100% / 0%", 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CleanProgressGauge::Caption(c.share, c.target), c.caption);
    EXPECT_FLOAT_EQ(CleanProgressGauge::FillAmount(c.share, c.target), c.fill) << c.caption;
  }
}

}  // namespace
}  // namespace washday::test
