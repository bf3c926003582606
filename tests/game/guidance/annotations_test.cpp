// The hint marks: the pop of AnnotationUiPresenter (once, repeated, stopped by hiding)
// and the power-up mark that follows the energy against the next power price.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/ui/ui_image.h"
#include "game/guidance/annotation_ui_presenter.h"
#include "game/guidance/power_up_annotation.h"
#include "tests/game/core/day_world.h"

namespace washday::test {
namespace {

using InGame::PowerUpAnnotation;
using InGame::Presenter::AnnotationUiPresenter;

// Run counts time in frames of this length, so Run(0.15f) is 15 frames.
constexpr float kStep = 0.01f;
// The base height is not zero, so a jump that forgot to add the mark's own height would miss the
// expected peak.
constexpr float kBaseY = 40.0f;

class PopTest : public ::testing::Test {
 protected:
  AnnotationUiPresenter& MakeMark(bool once) {
    engine::Object& object = world.CreateObject("Mark");
    object.transform().SetLocalPosition({5.0f, kBaseY, 0.0f});
    auto& mark = object.AddComponent<AnnotationUiPresenter>();
    // Set before any frame runs, because the pop starts on the first frame.
    mark._playOnce = once;
    return mark;
  }
  void Run(float seconds) {
    // Stopping half a step early keeps float rounding from adding a frame: 0.15 s ends at 0.145,
    // after exactly 15 frames, and a single kStep gives one.
    for (float t = 0.0f; t < seconds - kStep * 0.5f; t += kStep) world.RunFrame(kStep);
  }
  float Y() { return world.Find("Mark")->transform().localPosition().y; }
  float ScaleY() { return world.Find("Mark")->transform().localScale().y; }

  engine::World world;
  // Built from the world, so it has to be declared after it.
  engine::Tweens tweens{world};
};

TEST_F(PopTest, OnceJumpsSquashesAndSettlesBackAtItsBase) {
  MakeMark(true);
  float highest = kBaseY, lowestScale = 1.0f, highestScale = 1.0f;
  // The extremes last only a moment, so the pose is sampled after every frame of these 1.75 s. A
  // frame can still step over the exact peak, hence the tolerances below.
  for (int i = 0; i < 175; ++i) {
    Run(kStep);
    highest = std::max(highest, Y());
    lowestScale = std::min(lowestScale, ScaleY());
    highestScale = std::max(highestScale, ScaleY());
  }
  EXPECT_NEAR(highest, kBaseY + AnnotationUiPresenter::DEFAULT_JUMP_HEIGHT, 1.0f);
  EXPECT_NEAR(lowestScale, 0.8f, 0.02f);
  EXPECT_NEAR(highestScale, 1.3f, 0.02f);
  EXPECT_FLOAT_EQ(Y(), kBaseY);
  EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
  Run(2.0f);
  EXPECT_FLOAT_EQ(ScaleY(), 1.0f) << "played once: no second squash";
  // A tween waiting out a pause would still count here, even though the scale already looks at
  // rest.
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(PopTest, RepeatedPopsStartAgainAfterTheirPause) {
  MakeMark(false);
  Run(1.8f);  // into the second cycle's squash
  EXPECT_LT(ScaleY(), 0.95f);
  EXPECT_FLOAT_EQ(world.Find("Mark")->transform().localPosition().x, 5.0f) << "only the height moves";
}

TEST_F(PopTest, HidingMidJumpFreezesThePoseAndShowingDoesNotRestart) {
  // The reference is kept because Find does not return a hidden object, so Y() and ScaleY() cannot
  // be used here.
  engine::Object& mark = MakeMark(false).object();
  Run(0.15f);  // rising
  mark.SetActive(false);
  const float y = mark.transform().localPosition().y;
  const float scale = mark.transform().localScale().y;
  EXPECT_GT(y, kBaseY);
  Run(0.5f);
  EXPECT_FLOAT_EQ(mark.transform().localPosition().y, y);
  EXPECT_FLOAT_EQ(mark.transform().localScale().y, scale);
  mark.SetActive(true);
  // Two seconds is longer than a whole cycle, so a pop that resumed or started again would have
  // moved the mark away from the frozen height.
  Run(2.0f);
  EXPECT_FLOAT_EQ(mark.transform().localPosition().y, y) << "the pop starts only on the first frame";
  EXPECT_FLOAT_EQ(mark.transform().localScale().y, scale);
}

class PowerUpMark : public DayWorld {};

TEST_F(PowerUpMark, OnTheFrameTheEnergyReachesThePriceAndOffWhenItDrops) {
  EnterGame();
  engine::Object& object = world.CreateObject("PowerUp");
  auto& image = object.AddComponent<engine::UiImage>();
  auto& mark = object.AddComponent<PowerUpAnnotation>();
  mark._annotationImage = &image;
  ASSERT_EQ(mark._gameCode.get(), game) << "a mark the scene gives no controller finds the game scene's";
  const int price = data->getDataPlayer0_PowerUseEnergy(main->data_power_level_index);
  // Keeps price - 1 from going negative and makes the zero energy used at the end fall short of
  // the price.
  ASSERT_GT(price, 0);
  struct Step {
    int energy;
    bool shown;
  };
  // The steps sit right at the boundary: with a price of 5 the energies are 4, 5, 8 and 4, which
  // shows that equality is enough and that the mark also goes off again.
  for (const Step step : {Step{price - 1, false}, Step{price, true}, Step{price + 3, true}, Step{price - 1, false}}) {
    main->data_energy[static_cast<size_t>(main->data_player_index)] = step.energy;
    Frames(1);
    EXPECT_EQ(image.enabled(), step.shown) << step.energy << " energy, price " << price;
  }
  // Player 0 could pay while player 1, now the current one, has nothing, so a mark that read a
  // fixed player 0 would light up.
  main->data_energy[0] = price;
  main->data_player_index = 1;
  main->data_energy[1] = 0;
  Frames(1);
  EXPECT_FALSE(image.enabled()) << "the energy of the current player counts";
}

}  // namespace
}  // namespace washday::test
