// The counters of the shipped game scene answer a rise: money paid and energy collected
// float up as "+N" beside their counter and fade away, and the counters pop at every
// change, spending included, which shows no number.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/ui/ui_text.h"
#include "game/core/main_code.h"
#include "tests/game/guidance/shipped_game.h"

namespace washday::test {
namespace {

class CounterFeedbackTest : public ShippedGame {
 protected:
  void SetUp() override { ASSERT_TRUE(Boot()); }
  // The texts floating beside a counter now.
  std::vector<std::string> Floating(const std::string& counter) {
    std::vector<std::string> texts;
    engine::Object* base = world().Find("Canvas/" + counter);
    if (!base) return texts;
    for (engine::Transform* child : base->transform().children()) {
      if (child->object().name() != "FloatingNumber") continue;
      texts.push_back(child->object().GetComponent<engine::UiText>()->text);
    }
    return texts;
  }
};

TEST_F(CounterFeedbackTest, MoneyPaidFloatsUpBesideTheMoneyCounterAndFades) {
  game->GetMoney(12);
  Frames(1);
  EXPECT_EQ(Floating("MoneyBase"), std::vector<std::string>{"+12"});
  EXPECT_TRUE(Floating("EnergyBase").empty());
  Frames(30);
  EXPECT_TRUE(Floating("MoneyBase").empty()) << "gone within a second";
}

TEST_F(CounterFeedbackTest, EnergyCollectedFloatsUpAndPopsTheEnergyCounter) {
  game->GetEnergy(0, 0);
  Frames(1);
  EXPECT_EQ(Floating("EnergyBase"), std::vector<std::string>{"+1"});
  EXPECT_TRUE(world().Find("Canvas/EnergyBase")->GetComponent<engine::Animation>()->isPlaying());
}

TEST_F(CounterFeedbackTest, SpendingPopsTheCounterButShowsNoNumber) {
  main().data_energy[0] = 3;
  Frames(30);  // the rise has floated away and the pop is over
  main().data_money -= 10;
  main().data_energy[0] = 0;
  Frames(1);
  EXPECT_TRUE(Floating("MoneyBase").empty());
  EXPECT_TRUE(Floating("EnergyBase").empty());
  for (const char* counter : {"Canvas/MoneyBase", "Canvas/EnergyBase"}) {
    EXPECT_TRUE(world().Find(counter)->GetComponent<engine::Animation>()->isPlaying()) << counter;
  }
}

TEST_F(CounterFeedbackTest, EachPaymentHasItsOwnNumber) {
  game->GetMoney(5);
  Frames(3);
  game->GetMoney(7);
  Frames(1);
  EXPECT_EQ(Floating("MoneyBase"), (std::vector<std::string>{"+5", "+7"}));
}

}  // namespace
}  // namespace washday::test
