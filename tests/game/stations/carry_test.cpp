// Carry stations: the release once a second, loading a waiting cart from the tank
// in its zone, the drive to the dust box and back with its timings, unloading into
// the box, what a restart does to mud on board, and the tutorial steps of a zone.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/core/main_code.h"
#include "game/stations/carry_code.h"
#include "game/stations/dust_box_code.h"
#include "game/stations/path_follower_code.h"
#include "tests/game/stations/carry_day.h"
#include "tests/game/stations/reward_station_world.h"

namespace washday::test {
namespace {

constexpr glm::vec3 kInZone = kCarryZoneCentre;
constexpr glm::vec3 kAway{-20.0f, 1.0f, -20.0f};

class CarryTest : public RewardStationWorld {
 protected:
  CarryTest() { DayScene(kCarryDay); }
  void Enter() {
    data->PRODUCTION_SPEED = 1000.0f;  // the box keeps what it is given
    EnterPlay();
    PlayerBody().AddComponent<engine::BoxCollider>();
    Frames(1);
  }
  void WalkTo(const glm::vec3& at) {
    PlayerBody().transform().SetPosition(at);
    Frames(2);
  }
  // The accessors look their object up on each call because a test may load the scene again, after
  // which an older reference would no longer be valid.
  CarryCode& Cart() { return *world.Find("Carry0")->GetComponent<CarryCode>(); }
  PathFollowerCode& Follower() { return *world.Find("Carry0")->GetComponent<PathFollowerCode>(); }
  DustBoxCode& Box() { return *world.Find("DustBox0")->GetComponent<DustBoxCode>(); }
  // Frames until the cart enters a phase; -1 when it does not within the limit.
  int FramesUntil(int status, int limit = 300) {
    for (int frame = 0; frame < limit; ++frame) {
      if (Cart().status == status) return frame;
      Frames(1);
    }
    return Cart().status == status ? limit : -1;
  }
  // Loads the cart from a tank of `weight` with the player standing in the zone.
  void Load(float weight) {
    WalkTo(kInZone);
    main->data_weight = weight;
    Frames(1);
  }
};

TEST_F(CarryTest, TheDayControllerReleasesTheCartOnTheFirstPlayFrame) {
  EXPECT_EQ(main->data_carry[0], 0);
  Enter();
  EXPECT_EQ(main->data_carry[0], 1);
  EXPECT_EQ(Cart().status, CarryCode::STATUS_WAIT);
  EXPECT_FLOAT_EQ(Follower().distanceTravelled, 0.0f);
}

TEST_F(CarryTest, AZoneIsTrackedOnlyOnceItsStationIsReleased) {
  Enter();
  // The release is taken back by hand and HitCarry is called directly, so the check does not
  // depend on where the player stands. An index of -1 means no zone.
  main->data_carry[0] = 0;
  game->HitCarry(1, 0);
  EXPECT_EQ(game->in_carry_zone_index, -1);
  main->data_carry[0] = 1;
  game->HitCarry(1, 0);
  EXPECT_EQ(game->in_carry_zone_index, 0);
  game->HitCarry(0, 0);
  EXPECT_EQ(game->in_carry_zone_index, -1);
}

TEST_F(CarryTest, AnEmptyTankLoadsNothingUntilMudIsWashed) {
  Enter();
  WalkTo(kInZone);
  Frames(10);
  EXPECT_EQ(game->in_carry_zone_index, 0);
  EXPECT_EQ(Cart().status, CarryCode::STATUS_WAIT);
  // The player need not enter again: standing in the zone is remembered, so the cart loads on the
  // first frame that finds mud in the tank.
  main->data_weight = 12.5f;
  Frames(1);
  EXPECT_EQ(Cart().status, CarryCode::STATUS_PUT_IN);
  EXPECT_FLOAT_EQ(Cart().weight, 12.5f);
  EXPECT_FLOAT_EQ(main->data_weight, 0.0f);
  // The fallback is -1, so reading 0 proves that the emptied tank was saved and is not merely
  // missing from the store.
  EXPECT_FLOAT_EQ(store->GetFloat("data_weight", -1.0f), 0.0f);
  EXPECT_EQ(game->carry_index, 0);
}

TEST_F(CarryTest, ALoadedCartFillsDrivesOutUnloadsAndComesHome) {
  Enter();
  // The 5 already in the box and the 37 from the cart make the 42 expected below, so unloading
  // must add to the content, not replace it.
  Box().weight = 5.0f;
  Load(37.0f);
  // Filling for 2 s, out at 40 units a second, unloading for 1 s, home at 80.
  const struct {
    int status;
    float seconds;
  } kPhases[] = {{CarryCode::STATUS_RUN, 2.0f},
                 {CarryCode::STATUS_PUT_OUT, kCarryTrack / 40.0f},
                 {CarryCode::STATUS_RETURN, 1.0f},
                 {CarryCode::STATUS_WAIT, kCarryTrack / 80.0f}};
  // Each count starts where the last one ended, so a row's seconds are the length of the phase
  // before its status: 17.6 / 40 = 0.44 s out and 17.6 / 80 = 0.22 s home. The tolerance of 2.5
  // frames allows for phases ending on whole frames and for the frame already run in Load.
  for (const auto& phase : kPhases) {
    const int frames = FramesUntil(phase.status);
    EXPECT_NEAR(frames * kFrame, phase.seconds, 2.5f * kFrame) << phase.status;
    // The mud changes hands as the cart enters this phase, not at the end of its one second, so
    // box, store and cart can all be checked here.
    if (phase.status == CarryCode::STATUS_PUT_OUT) {
      EXPECT_FLOAT_EQ(Follower().distanceTravelled, Follower().finishTravelled);
      EXPECT_FLOAT_EQ(Box().weight, 42.0f);
      EXPECT_FLOAT_EQ(store->GetFloat("data_dust_box_weight[0]", -1.0f), 42.0f);
      EXPECT_FLOAT_EQ(Cart().weight, 0.0f);
      EXPECT_EQ(game->dust_box_index, 0);
      EXPECT_NEAR(world.Find("Carry0")->transform().position().x, kCarryTrack, 1e-3f);
    }
  }
  EXPECT_FLOAT_EQ(Follower().distanceTravelled, 0.0f);
  EXPECT_NEAR(glm::length(world.Find("Carry0")->transform().position()), 0.0f, 1e-4f);
}

TEST_F(CarryTest, TheFillShowsTheMudOnBoardUntilTheCartTurnsHome) {
  Enter();
  engine::Transform& mud = world.Find("Carry0")->FindChild("Body/Mud")->transform();
  // The z scale of this object is the fill level, from 0 for empty to 1 for full.
  EXPECT_FLOAT_EQ(mud.localScale().z, 0.0f);
  Load(10.0f);
  Frames(40);  // the fill rises over one second
  EXPECT_FLOAT_EQ(mud.localScale().z, 1.0f);
  ASSERT_GE(FramesUntil(CarryCode::STATUS_RETURN), 0);
  Frames(1);
  EXPECT_FLOAT_EQ(mud.localScale().z, 0.0f);
}

TEST_F(CarryTest, WhileTheCartIsAwayTheTankKeepsItsMudUntilTheCartIsBack) {
  Enter();
  Load(10.0f);
  ASSERT_GE(FramesUntil(CarryCode::STATUS_RUN), 0);
  main->data_weight = 8.0f;  // washed meanwhile
  ASSERT_GE(FramesUntil(CarryCode::STATUS_RETURN), 0);
  EXPECT_FLOAT_EQ(main->data_weight, 8.0f);
  // The player has stood in the zone since Load, so the returning cart takes the 8 units without a
  // new entry.
  ASSERT_GE(FramesUntil(CarryCode::STATUS_PUT_IN), 0);
  EXPECT_FLOAT_EQ(main->data_weight, 0.0f);
  EXPECT_FLOAT_EQ(Cart().weight, 8.0f);
}

TEST_F(CarryTest, LeavingTheZoneBeforeTheCartReturnsLoadsNothingOnItsReturn) {
  Enter();
  Load(10.0f);
  WalkTo(kAway);
  main->data_weight = 8.0f;
  // This one call spans the whole trip, 2 + 0.44 + 1 + 0.22 = 3.66 s, and is given more frames
  // than the usual limit. Walking out did not stop the cart; it only keeps it from loading again.
  ASSERT_GE(FramesUntil(CarryCode::STATUS_WAIT, 400), 0);
  Frames(30);
  EXPECT_EQ(Cart().status, CarryCode::STATUS_WAIT);
  EXPECT_FLOAT_EQ(main->data_weight, 8.0f);
}

TEST_F(CarryTest, ARestartWhileDrivingLosesTheMudOnBoardAndFindsTheCartWaitingAtHome) {
  Enter();
  Load(10.0f);
  ASSERT_GE(FramesUntil(CarryCode::STATUS_RUN), 0);
  Frames(5);
  // At this point the mud exists only on the cart: the tank was saved as empty at loading, and the
  // box receives its share at unloading. A reload in between therefore leaves it in neither.
  world.scenes().LoadScene("game");
  Frames(3);
  EXPECT_EQ(Cart().status, CarryCode::STATUS_WAIT);
  EXPECT_FLOAT_EQ(Cart().weight, 0.0f);
  EXPECT_FLOAT_EQ(main->data_weight, 0.0f);
  EXPECT_FLOAT_EQ(Box().weight, 0.0f);
  EXPECT_NEAR(glm::length(world.Find("Carry0")->transform().position()), 0.0f, 1e-4f);
}

TEST_F(CarryTest, AZoneEnteredOnTutorialStepFiveTakesItToSeven) {
  SetDay(1);
  Enter();
  main->data_tuto = 5;
  // Walking in moves the step from 5 to 7; the value is checked after the two frames of WalkTo.
  WalkTo(kInZone);
  EXPECT_EQ(main->data_tuto, 7);
}

TEST_F(CarryTest, ACartWithoutItsDustBoxLosesItsMudWithAWarning) {
  Enter();
  // The scene has only box 0, so index 5 finds none. The cart is still emptied at the end of the
  // track and must not get stuck there.
  Cart().finish_dust_box_index = 5;
  Load(10.0f);
  ASSERT_GE(FramesUntil(CarryCode::STATUS_PUT_OUT), 0);
  EXPECT_FLOAT_EQ(Cart().weight, 0.0f);
  EXPECT_FLOAT_EQ(Box().weight, 0.0f);
  EXPECT_GE(FramesUntil(CarryCode::STATUS_WAIT), 0) << "the cart still comes home";
}

}  // namespace
}  // namespace washday::test
