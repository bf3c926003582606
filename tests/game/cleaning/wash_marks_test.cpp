// What washing leaves on screen: the clean mask over the ground, and in a day the
// ground brightening under each washed patch (also after a restart) and the burst of
// the patch's colour where it came off.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/cleaning/wash_marks_code.h"
#include "tests/game/cleaning/play_world.h"

namespace washday::test {
namespace {

// One step of an 8-bit colour channel. The mask stores bytes, so a brightness read back can be off
// by about this much.
constexpr float kByte = 1.0f / 255.0f;

// ---------------------------------------------------------------- the mask alone

TEST(CleanMask, StartsWeatheredAndSizedByTheGroundWithinItsLargestSide) {
  // Four pixels for each ground unit: 20 × 4 = 80 and 26 × 4 = 104.
  const CleanMask yard({0, 0}, {20, 26});
  EXPECT_EQ(yard.image()->width, 80);
  EXPECT_EQ(yard.image()->height, 104);
  // Two points near opposite corners and the centre, all inside the ground's edges at ±10 and ±13.
  for (const glm::vec3 at : {glm::vec3(-9, 0, -12), glm::vec3(0, 0, 0), glm::vec3(9, 0, 12)}) {
    EXPECT_GE(yard.BrightnessAt(at), CleanMask::WEATHERED - kByte);
    EXPECT_LT(yard.BrightnessAt(at), 1.0f);
  }
  // Four pixels a unit would ask for 2000 across here, so the width is held at the limit instead.
  const CleanMask huge({0, 0}, {500, 10});
  EXPECT_EQ(huge.image()->width, CleanMask::MAX_SIDE);
}

struct CleanCase {
  const char* what;
  glm::vec3 probe;  // a disc of radius 1 is cleaned at (2, 0, 3)
  bool clean;
};

class CleanDiscTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanDiscTest, CleaningBrightensTheDiscFullyAndNothingBeyondIt) {
  CleanMask mask({0, 0}, {20, 26});
  const float before = mask.BrightnessAt(GetParam().probe);
  // The version has to rise whenever pixels change; the test of a disc off the ground checks that
  // it stays put otherwise.
  const uint64_t version = mask.image()->version;
  mask.Clean({2, 0, 3}, 1.0f);
  EXPECT_GT(mask.image()->version, version);
  // Outside the disc the value must be exactly the old one, with no rounding allowance.
  if (GetParam().clean) EXPECT_NEAR(mask.BrightnessAt(GetParam().probe), 1.0f, kByte);
  else EXPECT_EQ(mask.BrightnessAt(GetParam().probe), before);
}

// The two mirrored probes fail if the mask maps x or z the wrong way round. The disc's rim is left
// out: the probes lie 0.5 and 1.5 from a centre with radius 1.
INSTANTIATE_TEST_SUITE_P(Probes, CleanDiscTest,
                         ::testing::Values(CleanCase{"centre", {2, 0, 3}, true},
                                           CleanCase{"half_way_out", {2.5f, 0, 3}, true},
                                           CleanCase{"a_unit_and_a_half_off", {3.5f, 0, 3}, false},
                                           CleanCase{"mirrored_in_z", {2, 0, -3}, false},
                                           CleanCase{"mirrored_in_x", {-2, 0, 3}, false}),
                         [](const auto& test) { return std::string(test.param.what); });

// The ground ends at x 10, and the disc reaches only down to 29.
TEST(CleanMask, ADiscOffTheGroundChangesNothing) {
  CleanMask mask({0, 0}, {20, 26});
  const std::vector<uint8_t> before = mask.image()->rgba;
  mask.Clean({30, 0, 3}, 1.0f);
  EXPECT_EQ(mask.image()->rgba, before);
  EXPECT_EQ(mask.image()->version, 0u);
}

// ---------------------------------------------------------------- in a day

constexpr int kKind = 0;

class WashMarksTest : public PlayWorld {
 protected:
  WashMarksTest() {
    SetKind(kKind, 10, 200);
    SetCell(data->DATA_PLAYER0_TABLE, 0, "Range", "2000");
    SetCell(data->DATA_PLAYER0_TABLE, 0, "Capacity", "10");
    data->USE_DEBUG = 0;
    // BuildPlay runs this last, so the ground and the marks are in place before the day starts. It
    // only takes effect if set before the scene is entered.
    prepareDay = [this](GameCode& gameCode) {
      engine::World& w = gameCode.world();
      engine::Object& ground = w.CreateObject("SafeZone");
      ground.transform().SetLocalScale({20, 1, 26});
      auto& renderer = ground.AddComponent<engine::MeshRenderer>();
      renderer.SetMaterial(groundLook, 0);
      engine::Object& marks = w.CreateObject("WashMarks");
      auto& code = marks.AddComponent<WashMarksCode>();
      engine::Object& burst = w.CreateObject("Burst", &marks);
      code._burst = &burst.AddComponent<engine::ParticleSystem>();
      // Without this the system could emit on its own and spoil the particle count.
      code._burst->playOnAwake = false;
      gameCode.washMarks = &code;
    };
  }
  // The layout must be on disk before the scene is entered, because the day loads it from there.
  void EnterWith(const LayoutFile& layout) {
    layout.WriteRow(assets(), 0);
    EnterPlay();
  }
  WashMarksCode& Marks() { return *game->washMarks; }
  engine::MeshRenderer& Ground() { return *world.Find("SafeZone")->GetComponent<engine::MeshRenderer>(); }

  std::shared_ptr<engine::Material> groundLook =
      std::make_shared<engine::Material>(engine::Color{0.5f, 0.8f, 0.4f, 1.0f});
};

TEST_F(WashMarksTest, AWashedPatchLeavesCleanGroundAndABurstOfItsColour) {
  LayoutFile layout;
  // The first patch lies 1 unit from the stick point at the origin, the second about 8.5, so only
  // the first is washed.
  layout.Put(0, kKind, {0, 0, 1}).Put(1, kKind, {6, 0, 6});
  EnterWith(layout);
  EXPECT_FALSE(Marks().mask());  // nothing washed yet: the ground keeps its own material
  Frames(1);
  ASSERT_EQ(game->bushs.bush_status[0], GameCode::STATUS_BUSH_STICK);

  ASSERT_TRUE(Marks().mask());
  EXPECT_NEAR(Marks().mask()->BrightnessAt({0, 0, 1}), 1.0f, kByte);
  EXPECT_LT(Marks().mask()->BrightnessAt({6, 0, 6}), 1.0f);
  // The ground draws the mask through a copy of its material; the shared one stays as it was.
  EXPECT_EQ(Ground().material()->texture(), Marks().mask()->image());
  EXPECT_EQ(Ground().material()->color(), groundLook->color());
  EXPECT_EQ(groundLook->texture(), nullptr);
  const auto& particles = Marks()._burst->particles();
  ASSERT_EQ(particles.size(), static_cast<size_t>(WashMarksCode::BURST_COUNT));
  // PlayWorld gives every kind the same coloured material and a different gray one, so this tells
  // the two looks apart.
  EXPECT_EQ(particles.front().color, coloured->color());
}

TEST_F(WashMarksTest, PatchesWashedBeforeARestartShowCleanGroundAtOnceAndPatchesOnPropsNone) {
  LayoutFile layout;
  // All three lie about 7 units from the stick point, so none is washed during the test's own
  // frames. The third is raised to height 1.
  layout.Put(0, kKind, {5, 0, 5}).Put(1, kKind, {-5, 0, 5}).Put(2, kKind, {5, 1.0f, -5});
  EnterWith(layout);
  main->data_bush_status[0] = 0;  // washed before the app was closed
  main->data_bush_status[2] = 0;  // washed off a bench: the ground under it stays as it was
  // Agrees with the two cells cleared above. MatchWashedCount changes cells when count and cells
  // differ, which would alter the setup.
  main->data_sticked = 2;
  world.scenes().LoadScene("game");
  Frames(2);
  // The reload builds a new scene, so the old pointer must be replaced before Marks() follows it.
  game = world.Find("GameCode")->GetComponent<GameCode>();

  ASSERT_TRUE(Marks().mask());
  EXPECT_NEAR(Marks().mask()->BrightnessAt({5, 0, 5}), 1.0f, kByte);
  EXPECT_LT(Marks().mask()->BrightnessAt({-5, 0, 5}), 1.0f);
  EXPECT_LT(Marks().mask()->BrightnessAt({5, 0, -5}), 1.0f);
}

}  // namespace
}  // namespace washday::test
