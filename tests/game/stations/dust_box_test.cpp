// Dust boxes: pouring the tank in, producing drops at the set pace until the mud
// is used up, saving what is left, the mud surface and the trigger.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/core/main_code.h"
#include "game/stations/drop_code.h"
#include "tests/game/stations/station_world.h"

namespace washday::test {
namespace {

class DustBoxTest : public StationWorld {
 protected:
  static constexpr int kDropFrames = 14;  // 0.45 s at 30 frames a second, counted in whole frames

  void SetUp() override {
    data->PRODUCTION_SPEED = 0.45f;
    SetDropWeight(10);
    EnterPlay();
  }
  void SetDropWeight(int weight) {
    SetCell(data->DATA_DAYS_TABLE, 0, "DustboxProduction", "3/" + std::to_string(weight));
  }
  // Pours a tank of this weight into box 0.
  void Pour(float weight) {
    main->data_weight = weight;
    game->HitDustBox(0);
  }
  float SurfaceY() { return world.Find("DustBox0")->FindChild("WaterSurface")->transform().position().y; }
};

TEST_F(DustBoxTest, PouringEmptiesTheTankIntoTheBoxAndSavesBoth) {
  Pour(25.0f);
  EXPECT_EQ(game->dust_box_index, 0);
  EXPECT_FLOAT_EQ(Box().weight, 25.0f);
  EXPECT_FLOAT_EQ(main->data_weight, 0.0f);
  EXPECT_FLOAT_EQ(StoredBoxWeight(), 25.0f);
  EXPECT_FLOAT_EQ(store->GetFloat("data_weight", -1.0f), 0.0f);
}

TEST_F(DustBoxTest, TouchingTheBoxWithAnEmptyTankDoesNothing) {
  main->data_money = 777;  // changed but not saved: a save would store it
  Pour(0.0f);
  EXPECT_EQ(game->dust_box_index, -1);
  EXPECT_FLOAT_EQ(Box().weight, 0.0f);
  EXPECT_NE(store->GetInt("data_money"), 777);
}

TEST_F(DustBoxTest, ABoxOf25ThrowsThreeDropsOfTenAndSavesWhatIsLeftEachTime) {
  Pour(25.0f);
  const float expected[] = {15.0f, 5.0f, 0.0f};
  for (size_t drop = 0; drop < 3; ++drop) {
    Frames(kDropFrames - 1);
    EXPECT_EQ(Count<DropCode>(), drop) << "drop " << drop << " came early";
    Frames(1);
    EXPECT_EQ(Count<DropCode>(), drop + 1);
    EXPECT_FLOAT_EQ(Box().weight, expected[drop]);
    EXPECT_FLOAT_EQ(StoredBoxWeight(), expected[drop]);
  }
  Seconds(2.0f);
  EXPECT_EQ(Count<DropCode>(), 3u);  // an empty box waits
}

TEST_F(DustBoxTest, ADropWeightOfZeroNeverEmptiesTheBox) {
  SetDropWeight(0);
  Pour(5.0f);
  Frames(5 * kDropFrames);
  EXPECT_EQ(Count<DropCode>(), 5u);  // one a period, for as long as it holds mud
  EXPECT_FLOAT_EQ(Box().weight, 5.0f);
}

TEST_F(DustBoxTest, PouringIntoAProducingBoxAddsToItWithoutRestartingTheTimer) {
  Pour(25.0f);
  Frames(kDropFrames - 5);
  Pour(5.0f);
  EXPECT_FLOAT_EQ(Box().weight, 30.0f);
  Frames(5);
  EXPECT_EQ(Count<DropCode>(), 1u);
  EXPECT_FLOAT_EQ(Box().weight, 20.0f);
}

TEST_F(DustBoxTest, ARestartResumesFromTheSavedWeightWithTheSurfaceAsAuthored) {
  Pour(25.0f);
  Frames(kDropFrames);
  ASSERT_FLOAT_EQ(StoredBoxWeight(), 15.0f);
  data->PRODUCTION_SPEED = 1000.0f;  // no second drop
  Seconds(1.5f);
  EXPECT_NEAR(SurfaceY(), -0.4f + 1.6f * 0.15f, 1e-4f);
  world.scenes().LoadScene("game");
  Frames(2);
  EXPECT_FLOAT_EQ(Box().weight, 15.0f);
  EXPECT_FLOAT_EQ(SurfaceY(), -0.4f);  // as authored until the weight changes
}

struct SurfaceCase {
  float weight;
  float height;
};

class SurfaceTest : public DustBoxTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceTest, TheMudSurfaceRisesWithTheWeightUpToAFullBox) {
  data->PRODUCTION_SPEED = 1000.0f;  // no drop while the surface moves
  Pour(GetParam().weight);
  Seconds(1.1f);
  EXPECT_NEAR(SurfaceY(), GetParam().height, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Weights, SurfaceTest,
                         ::testing::Values(SurfaceCase{25.0f, 0.0f}, SurfaceCase{100.0f, 1.2f},
                                           SurfaceCase{150.0f, 1.2f}));

TEST_F(DustBoxTest, OnlyThePlayersInnerBodyWalkingInEmptiesTheTank) {
  main->data_weight = 4.0f;
  engine::Object& stranger = world.CreateObject("Stranger");
  stranger.AddComponent<engine::BoxCollider>();
  stranger.transform().SetPosition(kBoxPosition + glm::vec3(0, 1, 0));
  Frames(3);
  EXPECT_FLOAT_EQ(main->data_weight, 4.0f);

  PlayerBody().AddComponent<engine::BoxCollider>();
  PlayerBody().transform().SetPosition(kBoxPosition + glm::vec3(0, 1, 0));
  Frames(3);
  EXPECT_FLOAT_EQ(main->data_weight, 0.0f);
  EXPECT_FLOAT_EQ(Box().weight, 4.0f);
}

TEST_F(DustBoxTest, ASlotWithoutABoxLeavesTheTankAsItIs) {
  main->data_weight = 4.0f;
  game->HitDustBox(3);
  game->HitDustBox(-1);
  EXPECT_FLOAT_EQ(main->data_weight, 4.0f);
  EXPECT_EQ(game->dust_box_index, -1);
}

TEST_F(DustBoxTest, TheNextDayWindowCountsTheMudWaitingInTheBox) {
  data->PRODUCTION_SPEED = 1000.0f;
  Pour(25.0f);
  main->data_weight = 4.0f;
  game->UpdateUIBehindBase();
  EXPECT_EQ(game->behind_money, 3 * 3);  // 29 of mud in drops of 10: three drops of 3
}

}  // namespace
}  // namespace washday::test
