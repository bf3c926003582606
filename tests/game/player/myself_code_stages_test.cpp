// MyselfCode's body and range stages from the star points, the chaser origin, the
// boost and upgrade effects, the full look, the guidance arrow and the look-back.
#include <glm/geometric.hpp>

#include "engine/anim/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/player/look_at_smooth_xz_code.h"
#include "game/player/pump_code.h"
#include "game/stations/drop_dirt_code.h"
#include "tests/game/player/player_world.h"

namespace washday::test {
namespace {

// Drives MyselfCode by writing the player-level table and the fields of main, then reads back
// which stage objects, effects and clips came on. A test sets its values before PlacePlayer when
// the first placement should use them. Values changed later need a call to SetBody before the
// stage follows. Timed behaviour is stepped with Frame and Frames at thirty frames a second, so
// the frame counts below stand for seconds. LookBackTest also builds a station and a drop point
// before the player is placed.
class MyselfStagesTest : public PlayerWorld {
 protected:
  // Sets a cell of the player-level table by its column name.
  void SetPlayerCell(int row, const std::string& column, const std::string& text) {
    // A reference, so Set changes the table the player code reads, not a copy.
    LevelTable& table = data->DATA_PLAYER0_TABLE;
    for (int c = 0; c < table.columns(); ++c) {
      // Leaves at the first match, so the failure below is reached only when no column has that
      // name. FAIL ends this helper alone; the calling test runs on.
      if (table.columnName(c) == column) return table.Set(row, c, text);
    }
    FAIL() << "no column " << column;
  }
  // Row 0 is cleared as well, because a star there counts toward the stage.
  void ClearStarPoints(const std::string& column) {
    for (int row = 0; row < data->DATA_PLAYER0_TABLE.rows(); ++row) SetPlayerCell(row, column, "0");
  }
  // The stages of a list that are shown.
  std::vector<int> Shown(const std::vector<engine::ObjectRef>& stages) const {
    // Indices are returned rather than a count, so comparing with a one-element list proves both
    // that the right stage is shown and that the others are hidden.
    std::vector<int> shown;
    for (size_t i = 0; i < stages.size(); ++i) {
      // An empty slot in the list is skipped. activeSelf looks at the stage's own switch, whatever
      // its parents are set to.
      if (stages[i] && stages[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  // The object at the path must carry a ParticleSystem, since the result is dereferenced at once.
  engine::ParticleSystem& Effect(const std::string& path) const {
    return *Part(path).GetComponent<engine::ParticleSystem>();
  }
};

// The expected stage is the number of star rows at or below the level: with stars on rows 8 and
// 16, level 20 gives stage 2.
struct StarCase {
  const char* name;
  std::vector<int> starRows;  // rows of the table with star point 1, every other row 0
  int level;
  int stage;
};

// One set of cases serves both the power and the range test, which must count in the same way.
class StageCountTest : public MyselfStagesTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StageCountTest, ThePowerStageCountsTheStarRowsUpToTheLevel) {
  // The shipped star points go first, so the result depends on the rows of the case alone.
  ClearStarPoints("PowerStarPoint");
  for (int row : GetParam().starRows) SetPlayerCell(row, "PowerStarPoint", "1");
  // Set before PlacePlayer, because nothing calls SetBody afterwards in this test.
  main->data_power_level_index = GetParam().level;
  PlacePlayer();
  EXPECT_EQ(myself->power_index, GetParam().stage);
  EXPECT_EQ(Shown(myself->objectPowers), std::vector<int>{GetParam().stage});
}

TEST_P(StageCountTest, TheRangeStageCountsTheStarRowsUpToTheLevel) {
  ClearStarPoints("RangeStarPoint");
  for (int row : GetParam().starRows) SetPlayerCell(row, "RangeStarPoint", "1");
  // The range stage has its own level field and star column, separate from those of the power
  // stage.
  main->data_range_level_index = GetParam().level;
  PlacePlayer();
  EXPECT_EQ(myself->range_index, GetParam().stage);
  EXPECT_EQ(Shown(myself->objectRanges), std::vector<int>{GetParam().stage});
}

// Rows 8 and 16 probe both sides of the limit: level 7 gives 0, level 8 already gives 1 because
// the level's own row is included, and level 20 gives 2. The row-zero cases show that counting
// starts at row 0. The last argument names each test after its case, so the names must be unique
// and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Stars, StageCountTest,
    ::testing::Values(StarCase{"NoStarRows", {}, 30, 0}, StarCase{"BeforeTheFirstStar", {8, 16}, 7, 0},
                      StarCase{"OnTheFirstStar", {8, 16}, 8, 1}, StarCase{"PastTwoStars", {8, 16}, 20, 2},
                      StarCase{"RowZeroCounts", {0}, 0, 1}, StarCase{"RowZeroAndLater", {0, 3}, 3, 2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MyselfStagesTest, AStageWithoutAnObjectKeepsThePreviousStage) {
  main->data_power_level_index = 32;  // the fifth and last body stage
  PlacePlayer();
  ASSERT_EQ(myself->power_index, 4);
  // With the four stars already counted up to level 32, this one makes the count 5, an index past
  // the last stage.
  SetPlayerCell(33, "PowerStarPoint", "1");
  main->data_power_level_index = 33;  // a sixth stage, which the player does not have
  myself->SetBody();
  EXPECT_EQ(myself->power_index, 4);
  // Hiding comes before the check for a stage object, so here the old index survives while nothing
  // is shown.
  EXPECT_TRUE(Shown(myself->objectPowers).empty()) << "every stage is hidden first";
}

TEST_F(MyselfStagesTest, TheChaserOriginMovesBackAsTheBodyGrows) {
  PlacePlayer();
  engine::Transform& chaser = myself->objectChaserOrign->transform();
  // Taken once before the loop, so a sideways or vertical drift that builds up over the five calls
  // would show.
  const glm::vec3 start = chaser.localPosition();
  // Pairs of power level and expected local z. Levels 0 and 8 share -1.1, so the origin starts to
  // move back only with the stage reached at level 16.
  const std::vector<std::pair<int, float>> levels = {{0, -1.1f}, {8, -1.1f}, {16, -1.6f}, {24, -2.3f}, {32, -2.8f}};
  for (const auto& [level, z] : levels) {
    main->data_power_level_index = level;
    myself->SetBody();
    EXPECT_FLOAT_EQ(chaser.localPosition().z, z) << "level " << level;
    EXPECT_FLOAT_EQ(chaser.localPosition().x, start.x);
    EXPECT_FLOAT_EQ(chaser.localPosition().y, start.y);
  }
}

// The tank grows with the body stage but never past the shoulders or above the face,
// so that seen from behind the character's head and arms stay in sight.
TEST_F(MyselfStagesTest, TheTankGrowsButStaysWithinTheCharactersOutline) {
  PlacePlayer();
  const engine::Bounds face =
      Part("Myself/MyselfInner/Human/Hips/Chest/Head/Face").GetComponent<engine::MeshRenderer>()->bounds();
  // Starts empty so that the box spans the sleeves and nothing else.
  engine::Bounds arms = engine::Bounds::Empty();
  for (const char* side : {"ArmL", "ArmR"}) {
    const auto* sleeve = Part(std::string("Myself/MyselfInner/Human/Hips/Chest/") + side + "/Sleeve")
                             .GetComponent<engine::MeshRenderer>();
    arms.Encapsulate(sleeve->bounds().min);
    arms.Encapsulate(sleeve->bounds().max);
  }
  // The width from the outer edge of one sleeve to the outer edge of the other, the limit for the
  // tank.
  const float shoulders = arms.size().x;
  // Zero lets the first stage pass with any positive width; after that each tank is compared with
  // the one before it.
  float lastWidth = 0.0f;
  for (int level : {0, 8, 16, 24, 32}) {
    SCOPED_TRACE("level " + std::to_string(level));
    main->data_power_level_index = level;
    myself->SetBody();
    // Rebuilt for each level, or the box would keep the size of earlier tanks.
    engine::Bounds tank = engine::Bounds::Empty();
    // power_index is read after SetBody, so the parts measured belong to the stage just shown.
    for (const auto* renderer :
         myself->objectPowers[myself->power_index]->GetComponentsInChildren<engine::MeshRenderer>()) {
      tank.Encapsulate(renderer->bounds().min);
      tank.Encapsulate(renderer->bounds().max);
    }
    EXPECT_GT(tank.size().x, lastWidth) << "each stage has a bigger tank";
    EXPECT_LT(tank.size().x, shoulders);
    // The tank's top is held below the middle of the face, not merely below the top of the head.
    EXPECT_LT(tank.max.y, face.center().y);
    lastWidth = tank.size().x;
  }
}

// The weight changes after the player is placed, so the first tank was set up without it. SetBody
// then hands 5 / 10 = 0.5 to the pump of stage 1 and leaves the pump of stage 0 at 0.
TEST_F(MyselfStagesTest, ANewStageTankTakesTheCurrentWeight) {
  PlacePlayer();
  main->data_weight = 5.0f;  // half of the first capacity level's 10
  main->data_power_level_index = 8;
  myself->SetBody();
  EXPECT_FLOAT_EQ(myself->objectPumps[1]->GetComponent<PumpCode>()->_targetProgress, 0.5f);
  EXPECT_FLOAT_EQ(myself->objectPumps[0]->GetComponent<PumpCode>()->_targetProgress, 0.0f)
      << "the old tank keeps its state";
}

// The four numbers are switches, 0 for off and 1 for on.
struct BoostCase {
  const char* name;
  int range, speed, capacity, capacity2;
  bool effect;
};

class BoostEffectTest : public MyselfStagesTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(BoostEffectTest, ThePowerUpEffectPlaysWhileAnyBoostIsOn) {
  const BoostCase& c = GetParam();
  main->data_boost_range = c.range;
  main->data_boost_speed = c.speed;
  main->data_boost_capacity = c.capacity;
  main->data_boost_capacity2 = c.capacity2;
  // The boosts are already set here, so placing the player is enough to start the effect.
  PlacePlayer();
  EXPECT_EQ(Effect("Myself/EffectPowerUp").isEmitting(), c.effect);
}

// One boost is on at a time, which proves that each is enough by itself; the first case proves
// that the effect stays off without them.
INSTANTIATE_TEST_SUITE_P(Boosts, BoostEffectTest,
                         ::testing::Values(BoostCase{"None", 0, 0, 0, 0, false}, BoostCase{"Range", 1, 0, 0, 0, true},
                                           BoostCase{"Speed", 0, 1, 0, 0, true},
                                           BoostCase{"Capacity", 0, 0, 1, 0, true},
                                           BoostCase{"SecondCapacity", 0, 0, 0, 1, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MyselfStagesTest, AnUpgradePopsTheInnerBodyAndPlaysItsEffect) {
  PlacePlayer();
  myself->PlayUpgrade();
  // A few frames carry the zoom clip past its start, where the scale is not yet above 1.
  Frames(4);
  EXPECT_TRUE(Part("Myself/MyselfInner").GetComponent<engine::Animation>()->IsPlaying("anim_myself_inner_zoom"));
  EXPECT_TRUE(Effect("Myself/EffectUpgrade").isPlaying());
  EXPECT_GT(Part("Myself/MyselfInner").transform().localScale().x, 1.0f);
}

TEST_F(MyselfStagesTest, TheFullLookStopsTheSprayAndLightsTheTankAndGoesBack) {
  PlacePlayer();
  // Range0 and Power0 are the parts of the first stages, the ones shown at the starting levels.
  engine::Object& spray = Part("Myself/MyselfInner/Human/Hips/Chest/Front/Range0/Spray");
  engine::Object& lamp = Part("Myself/MyselfInner/Human/Hips/Chest/Back/Power0/Tank/Lamp");
  myself->SetFull(true);
  // The clips need a frame to act before the objects are read.
  Frame();
  EXPECT_FALSE(spray.activeSelf());
  EXPECT_TRUE(lamp.activeSelf());
  myself->SetFull(true);  // again: the full clips simply play again
  Frame();
  EXPECT_TRUE(lamp.activeSelf());
  myself->SetFull(false);
  Frame();
  EXPECT_TRUE(spray.activeSelf());
  EXPECT_FALSE(lamp.activeSelf());
}

TEST_F(MyselfStagesTest, AFullTankPulsesUntilItIsEmptied) {
  PlacePlayer();
  engine::Transform& tank = Part("Myself/MyselfInner/Human/Hips/Chest/Back/Power0/Tank").transform();
  myself->SetFull(true);
  int pulses = 0;
  bool swollen = false;
  for (int frame = 0; frame < 60; ++frame) {  // two seconds
    Frame();
    const bool now = tank.localScale().x > 1.1f;
    // Counts upward crossings of 1.1, not swollen frames: scales 1.0, 1.2, 1.3, 1.0, 1.2 make two
    // pulses.
    pulses += now && !swollen;
    swollen = now;
  }
  EXPECT_GE(pulses, 2) << "the pulse repeats while the tank is full";
  myself->SetFull(false);
  Frames(5);
  // The scale must return to exactly 1, even if the tank was emptied in mid-pulse.
  EXPECT_FLOAT_EQ(tank.localScale().x, 1.0f);
}

TEST_F(MyselfStagesTest, TheArrowShowsAndPointsAtItsTargetOrHides) {
  PlacePlayer();
  engine::Object& target = world.CreateObject("Target");
  target.transform().SetPosition({10, 0, 0});
  auto* look = myself->objectArrow->GetComponent<LookAtSmoothXZCode>();
  myself->SetArrow(true, &target);
  EXPECT_TRUE(Part("Myself/Arrow/Arrow3D").activeSelf());
  EXPECT_TRUE(look->active);
  EXPECT_EQ(look->lookTransform.get(), &target);
  // The arrow turns smoothly, so it gets two seconds to come round. A forward x above 0.99 means
  // within about 8 degrees of the target on +x.
  Frames(60);
  EXPECT_GT(myself->objectArrow->transform().forward().x, 0.99f);
  myself->SetArrow(false, nullptr);
  EXPECT_FALSE(Part("Myself/Arrow/Arrow3D").activeSelf());
  EXPECT_FALSE(look->active);
}

class LookBackTest : public MyselfStagesTest {
 protected:
  LookBackTest() {
    station = &world.CreateObject("Station");
    station->transform().SetPosition({4, 0, 0});
    // Awake is held back until the batch ends, so the drop point wakes with its effect already
    // assigned and playOnAwake already off.
    const size_t batch = world.BeginAwakeBatch();
    engine::Object& drop = world.CreateObject("DropDirt");
    dropDirt = &drop.AddComponent<DropDirtCode>();
    // The effect must be silent at first, or the pouring test could not tell when the pour starts
    // it.
    drop.AddComponent<engine::ParticleSystem>().playOnAwake = false;
    dropDirt->_dropDirtEffect = drop.GetComponent<engine::ParticleSystem>();
    world.EndAwakeBatch(batch);
    PlacePlayer();
  }
  LookAtSmoothXZCode& InnerLook() const { return *myself->objectMyselfInner->GetComponent<LookAtSmoothXZCode>(); }

  // Both objects belong to the world; these pointers only refer to them.
  engine::Object* station = nullptr;
  DropDirtCode* dropDirt = nullptr;
};

TEST_F(LookBackTest, TheBackTurnsToTheStationMirroredThroughThePlayer) {
  myself->SetLookMode(1, station);
  const glm::vec3 p = myself->objectPlayer->transform().position();
  // The same as 2p - station: with the player at x = 0 and the station at x = 4, the look point
  // lies at x = -4.
  const glm::vec3 mirrored = p - (station->transform().position() - p);
  EXPECT_LT(glm::distance(myself->objectLookBack->transform().position(), mirrored), 1e-4f);
  EXPECT_EQ(InnerLook().lookTransform, myself->objectLookBack);
  Frames(60);
  // The inner body faces away from the station, so its back (with the tank) faces it.
  EXPECT_LT(myself->objectMyselfInner->transform().forward().x, -0.99f);
}

TEST_F(LookBackTest, ThePouringSequenceDropsTheDirtThenTurnsBack) {
  myself->SetLookMode(1, station);
  myself->BackOpenToClose();
  engine::ParticleSystem& drop = *dropDirt->_dropDirtEffect;
  // The frame counts add up to 14, 16 and 38. The first two bracket the half second at which the
  // dirt drops, and the last leaves time for the turn back.
  Frames(14);  // 0.47 s
  EXPECT_FALSE(drop.isPlaying());
  EXPECT_EQ(myself->look_mode, 1);
  Frames(2);  // 0.53 s
  EXPECT_TRUE(drop.isPlaying());
  Frames(22);  // 1.27 s
  EXPECT_EQ(myself->look_mode, 0);
  EXPECT_EQ(InnerLook().lookTransform, myself->objectLook);
}

TEST_F(LookBackTest, APourWithoutADropPointLeavesTheTankAlone) {
  // Destroyed before the pour begins, so the sequence has to run through without it.
  world.Destroy(dropDirt->object());
  myself->UpdatePump(5.0f);
  myself->BackOpenToClose();
  // 1.33 s, longer than the whole sequence takes in the test above.
  Frames(40);
  EXPECT_FLOAT_EQ(myself->objectPumps[0]->GetComponent<PumpCode>()->_targetProgress, 0.5f);
  EXPECT_EQ(myself->look_mode, 0);
}

}  // namespace
}  // namespace washday::test
