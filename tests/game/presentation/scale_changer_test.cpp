/*
 * Steps a world at 30 frames a second and checks the transforms that two presentation components
 * leave behind.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/presentation/rotate_item_code.h"
#include "game/presentation/scale_changer.h"

namespace washday {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

TEST(ScaleChanger, ZeroDurationJumpsBetweenTheScalesPausingAtEach) {
  engine::World world;
  auto& pulse = world.CreateObject("Mark").AddComponent<ScaleChanger>();
  pulse.duration = 0.0f;
  pulse.waitTime = 0.5f;
  world.RunFrame(kFrame);  // Start: the change to 2 happens at once
  EXPECT_FLOAT_EQ(pulse.transform().localScale().x, 2.0f);
  // 15 frames of 1/30 s make up the 0.5 s wait, so the jump back to 1 falls at their end.
  for (int i = 0; i < 15; ++i) world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(pulse.transform().localScale().x, 1.0f);
}

TEST(RotateItem, ItemsBobInPhaseWhateverTheirStart) {
  engine::World world;
  auto& early = world.CreateObject("Early").AddComponent<RotateItemCode>();
  for (int i = 0; i < 7; ++i) world.RunFrame(kFrame);
  auto& late = world.CreateObject("Late").AddComponent<RotateItemCode>();
  for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
  // By now the first item has run 12 frames and the second 5, so equal heights mean the bob does
  // not depend on an item's own age.
  EXPECT_NEAR(early.transform().position().y, late.transform().position().y, 1e-5f);
}

}  // namespace
}  // namespace washday
