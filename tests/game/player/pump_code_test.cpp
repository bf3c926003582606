// The tank: its level's rate and cap, the mud effects' capped run, and the pour.
#include "game/player/pump_code.h"

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/stations/drop_dirt_code.h"
#include "tests/game/player/player_world.h"

namespace washday::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// One tank built in code: a liquid of full height 0.8 and one mud effect.
class PumpCodeTest : public ::testing::Test {
 protected:
  // The fixture gives the pump its liquid and its mud list before the batch ends, so they are
  // already there when the components wake.
  PumpCodeTest() {
    // Woken together at the end, as the scene loader does once the references are set.
    const size_t batch = world.BeginAwakeBatch();
    engine::Object& tank = world.CreateObject("Tank");
    engine::Object& liquid = world.CreateObject("Liquid", &tank);
    // This z scale must be set before waking: the pump takes it as the height of a full tank and
    // then flattens the liquid to 0. A progress of 0.5 therefore shows as 0.5 * 0.8 = 0.4.
    liquid.transform().SetLocalScale({1.0f, 1.0f, 0.8f});
    mud = &world.CreateObject("Mud", &tank).AddComponent<engine::ParticleSystem>();
    // With play on awake off, emission seen later comes from GetMud and not from the effect
    // starting by itself.
    mud->playOnAwake = false;
    pump = &tank.AddComponent<PumpCode>();
    pump->_liquid = liquid;
    pump->_mudEffects = {mud};
    world.EndAwakeBatch(batch);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  float LiquidHeight() const { return pump->_liquid->transform().localScale().z; }
  // Seconds the mud effect keeps emitting from now on.
  float SecondsOfMud() {
    // Counts whole frames after which the effect still emits; the frame that finds it stopped is
    // not counted. The answer can thus be off by about a frame, which is why callers allow kFrame
    // of tolerance. The limit of 100 frames, about 3.3 s, ends the loop even if the mud never
    // stops.
    int frames = 0;
    for (; frames < 100; ++frames) {
      world.RunFrame(kFrame);
      if (!mud->isEmitting()) break;
    }
    return static_cast<float>(frames) * kFrame;
  }

  engine::World world;
  engine::ParticleSystem* mud = nullptr;
  PumpCode* pump = nullptr;
};

TEST_F(PumpCodeTest, StartsEmptyWithTheScenesLevelAsFull) {
  EXPECT_FLOAT_EQ(pump->_maxLocalZ, 0.8f);
  EXPECT_FLOAT_EQ(LiquidHeight(), 0.0f);
}

// The rate is 0.5 per second, so 30 frames (1 s) bring the level half-way. A full tank needs 60
// frames; the 61st absorbs float rounding, and the exact comparison with 1 shows that the level
// does not overshoot.
TEST_F(PumpCodeTest, TheLevelMovesAtHalfATankPerSecondAndLandsOnTheTarget) {
  pump->FillPump(1.0f);
  Frames(30);
  EXPECT_NEAR(pump->_currentProgress, 0.5f, 1e-4f);
  EXPECT_NEAR(LiquidHeight(), 0.4f, 1e-4f);
  Frames(31);
  EXPECT_FLOAT_EQ(pump->_currentProgress, 1.0f);
  EXPECT_FLOAT_EQ(LiquidHeight(), 0.8f);
}

TEST_F(PumpCodeTest, ANewTargetWhileMovingTurnsTheLevelAroundWithoutAJump) {
  pump->FillPump(1.0f);
  Frames(15);
  // About 0.25 after 15 frames. The first frame with the new target must take off one step of 0.5
  // / 30, about 0.017, from this value; restarting from the old target or from empty would show
  // here.
  const float turning = pump->_currentProgress;
  pump->FillPump(0.0f);
  Frames(1);
  EXPECT_NEAR(pump->_currentProgress, turning - 0.5f * kFrame, 1e-5f);
  pump->FillPump(0.0f);  // the same target again changes nothing
  // Falling from about 0.23 takes 14 frames, so 20 are enough unless repeating the target had
  // restarted or slowed the movement.
  Frames(20);
  EXPECT_FLOAT_EQ(pump->_currentProgress, 0.0f);
}

TEST_F(PumpCodeTest, OnePatchRunsTheMudForATenthOfASecond) {
  pump->GetMud(0.1f);
  EXPECT_NEAR(SecondsOfMud(), 0.1f, kFrame + 1e-4f);
}

TEST_F(PumpCodeTest, TenPatchesInARowRunTheMudForHalfASecondNotOne) {
  // A frame runs between requests but not after the last, so the duration is read before any more
  // time passes. Nine frames use up 0.3 s; ten uncapped requests of 0.1 s would still leave 0.7 s,
  // so measuring 0.5 s proves the cap.
  for (int i = 0; i < 10; ++i) {
    if (i > 0) Frames(1);
    pump->GetMud(0.1f);
  }
  EXPECT_FLOAT_EQ(pump->_effectDuration, PumpCode::MAX_EFFECT_DURATION);
  EXPECT_NEAR(SecondsOfMud(), 0.5f, kFrame + 1e-4f);
}

TEST_F(PumpCodeTest, ThePourDropsTheDirtHalfASecondLaterAtAnActiveDropPoint) {
  const size_t batch = world.BeginAwakeBatch();
  engine::Object& hidden = world.CreateObject("HiddenDrop");
  hidden.AddComponent<DropDirtCode>()._dropDirtEffect = &hidden.AddComponent<engine::ParticleSystem>();
  // Switched off before the batch ends, so this point does not wake. It was also created first, so
  // a search that ignored the active state could pick it over the shown one.
  hidden.SetActive(false);
  engine::Object& shown = world.CreateObject("Drop");
  auto& effect = shown.AddComponent<engine::ParticleSystem>();
  effect.playOnAwake = false;
  shown.AddComponent<DropDirtCode>()._dropDirtEffect = &effect;
  world.EndAwakeBatch(batch);
  pump->Puring();
  // The delay is bracketed: 14 frames are 0.47 s, just too early, and two more make 0.53 s, just
  // past the half second.
  Frames(14);
  EXPECT_FALSE(effect.isPlaying());
  Frames(2);
  EXPECT_TRUE(effect.isPlaying());
}

TEST_F(PumpCodeTest, WithADropPointAtEveryStationTheDirtFallsAtTheNearest) {
  // Builds a drop point in a batch of its own, so its position and effect are set before it wakes.
  // The returned effect belongs to the world and is only borrowed by the test.
  const auto dropPoint = [this](const char* name, glm::vec3 at) -> engine::ParticleSystem& {
    const size_t batch = world.BeginAwakeBatch();
    engine::Object& point = world.CreateObject(name);
    point.transform().SetPosition(at);
    auto& effect = point.AddComponent<engine::ParticleSystem>();
    effect.playOnAwake = false;
    point.AddComponent<DropDirtCode>()._dropDirtEffect = &effect;
    world.EndAwakeBatch(batch);
    return effect;
  };
  const glm::vec3 pumpAt = pump->transform().position();
  // The far point, 12 units away, is created before the near one at 1.5 units, so taking the first
  // point found would fail the test.
  engine::ParticleSystem& far = dropPoint("FarBox", pumpAt + glm::vec3(12, 0, 0));
  engine::ParticleSystem& near = dropPoint("NearBox", pumpAt + glm::vec3(0, 0, 1.5f));
  pump->Puring();
  Frames(16);
  EXPECT_TRUE(near.isPlaying());
  EXPECT_FALSE(far.isPlaying());
}

TEST_F(PumpCodeTest, APourWithNoDropPointEndsQuietly) {
  pump->FillPump(0.5f);
  pump->Puring();
  // 20 frames are 0.67 s, beyond the pour's half-second delay, so the moment of the drop has
  // passed. The target staying at 0.5 shows that pouring does not empty the tank display by
  // itself.
  Frames(20);
  EXPECT_FLOAT_EQ(pump->_targetProgress, 0.5f);
}

// The tank display through MyselfCode, with the capacity of the level data.
class TankDisplayTest : public PlayerWorld {
 protected:
  // The base fixture has already loaded the progress by now, which the player reads in its first
  // frame.
  TankDisplayTest() { PlacePlayer(); }
  PumpCode& Tank() const {
    // Looked up anew on each call through power_index, so it follows the tank the player currently
    // carries.
    return *myself->objectPumps[static_cast<size_t>(myself->power_index)]->GetComponent<PumpCode>();
  }
  // The capacity of the current level before boosts; UpdatePump applies those itself.
  float Capacity() const { return data->getDataPlayer0_Capacity(main->data_capacity_level_index); }
};

TEST_F(TankDisplayTest, AWeightAboveTheCapacityShowsAFullTankNotMore) {
  myself->UpdatePump(Capacity() * 3.0f);
  EXPECT_FLOAT_EQ(Tank()._targetProgress, 1.0f);
}

TEST_F(TankDisplayTest, TheCapacityBoostsStack) {
  // Set after the player was placed, so UpdatePump has to read the boosts when it is called. They
  // multiply: with a multiplier of 2, one plain capacity would fill a quarter of the tank, not a
  // third.
  main->data_boost_capacity = 1;
  main->data_boost_capacity2 = 1;
  const float multi = data->BOOST_CAPACITY_MULTI;
  myself->UpdatePump(Capacity());
  EXPECT_FLOAT_EQ(Tank()._targetProgress, 1.0f / (multi * multi));
}

TEST_F(TankDisplayTest, AnEmptiedTankFallsToEmptyWithinTwoSeconds) {
  myself->UpdatePump(Capacity());
  // A full sweep takes 2 s, or 60 frames, plus one for rounding. The assertion stops the test if
  // the tank never filled, since falling to 0 would then prove nothing.
  Frames(61);
  ASSERT_FLOAT_EQ(Tank()._currentProgress, 1.0f);
  myself->UpdatePump(0.0f);
  Frames(61);
  EXPECT_FLOAT_EQ(Tank()._currentProgress, 0.0f);
}

TEST_F(TankDisplayTest, WashingKeepsTheCurrentTanksMudRunning) {
  myself->PlayGetMudEffect(0.1f);
  EXPECT_FLOAT_EQ(Tank()._effectDuration, 0.1f);
  Frame();
  EXPECT_TRUE(Part("Myself/MyselfInner/Human/Hips/Chest/Back/Power0/Tank/MudIn")
                  .GetComponent<engine::ParticleSystem>()
                  ->isEmitting());
}

}  // namespace
}  // namespace washday::test
