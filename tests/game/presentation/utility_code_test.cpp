/*
 * Checks the helpers for money texts and circle overlap with fixed inputs, and the vibration
 * cool-down by running a world and recording the pulses that reach a replacement vibration
 * service.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/presentation/utility_code.h"
#include "game/services/vibration.h"

namespace washday {
namespace {

TEST(Num2Str, ShortMoneyTexts) {
  struct Case {
    int num;
    const char* text;
  };
  // The suffix follows the unrounded number: 999999 is below a million, so it stays in K although
  // 999.999 rounds to 1,000.00. 1000000000 gives an empty text.
  for (const Case& c :
       {Case{-5, "-5"}, Case{0, "0"}, Case{999, "999"}, Case{1000, "1.00K"}, Case{1500, "1.50K"},
        Case{999999, "1,000.00K"}, Case{2500000, "2.50M"}, Case{999999999, "1,000.00M"}, Case{1000000000, ""}}) {
    EXPECT_EQ(UtilityCode::Num2Str(c.num), c.text) << c.num;
  }
}

TEST(HitCheck, TouchingCirclesDoNotOverlap) {
  // Centres 2 apart equal the radii 1 + 1, which is no hit; at 1.99 the circles overlap.
  EXPECT_FALSE(UtilityCode::HitCheck(0, 0, 1, 2, 0, 1));
  EXPECT_TRUE(UtilityCode::HitCheck(0, 0, 1, 1.99f, 0, 1));
}

class CountingVibration : public services::Vibration {
 public:
  void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
  std::vector<int> pulses;
};

TEST(PlayVib, OnePulsePerCoolDownAndNoneWhenSwitchedOff) {
  CountingVibration vibration;
  services::SetAppVibration(&vibration);
  engine::World world;
  auto& utility = world.CreateObject("UtilityCode").AddComponent<UtilityCode>();
  world.RunFrame(1.0f / 30.0f);

  utility.PlayVib(0);
  EXPECT_TRUE(vibration.pulses.empty());
  EXPECT_LE(utility._vibrationCoolTime, 0.0f);  // off: the cool-down is not touched

  utility.PlayVib(1);
  world.RunFrame(0.05f);
  utility.PlayVib(1);  // 0.05 s after: dropped
  world.RunFrame(0.1f);
  utility.PlayVib(1);  // 0.15 s after: a second pulse
  EXPECT_EQ(vibration.pulses, (std::vector<int>{50, 50}));
  // Takes the local object out of use before it goes out of scope, so that no later test reaches
  // it.
  services::SetAppVibration(nullptr);
}

}  // namespace
}  // namespace washday
