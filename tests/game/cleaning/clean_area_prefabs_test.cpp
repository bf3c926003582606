// The shipped clean-area prefabs as the day scenes hold them: each, raised with no
// dirt around it, shows its clean look through the wiring of its own event, with its
// burst and, for the manhole, the shaking lid.
#include <gtest/gtest.h>

#include "engine/data/asset_cache.h"
#include "engine/data/prefabs.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/app/register_components.h"
#include "game/cleaning/detect_clean_area_code.h"
#include "game/presentation/device_vibration_code.h"
#include "game/presentation/vib_cam_code.h"

namespace washday::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class CleanAreaPrefabTest : public ::testing::Test {
 protected:
  // The component types and the asset root are set here, before a test body instantiates its
  // prefab.
  CleanAreaPrefabTest() {
    RegisterAllComponents();
    engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    world.AddSystem(physics);
  }
  // Runs an instance's first frames: with no GameCode around, it turns clean at once.
  void Clean(engine::Object& area, const std::string& prefab) {
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);
    EXPECT_TRUE(area.GetComponent<DetectCleanAreaCode>()->_cleaned) << prefab;
    // The burst has to be still playing at the end of the second frame, so its length matters here
    // as well as its start.
    EXPECT_TRUE(area.FindChild("CleanBurst")->GetComponent<engine::ParticleSystem>()->isPlaying()) << prefab;
    // Only the component's presence is checked, not that a pulse was asked for.
    EXPECT_NE(area.GetComponent<DeviceVibrationCode>(), nullptr) << prefab << ": can ask for a pulse";
  }
  // Reads the object's own active flag, whatever its parents' state; the path must exist in the
  // prefab.
  static bool Shown(engine::Object& area, const char* path) { return area.FindChild(path)->activeSelf(); }
  // For props that switch a renderer while the object itself stays active, which Shown would not
  // notice.
  static bool Drawn(engine::Object& area, const char* path) {
    return area.FindChild(path)->GetComponent<engine::MeshRenderer>()->enabled();
  }

  // Declared before the world so that it is destroyed after it: the world's colliders still need
  // the physics system while they go.
  engine::PhysicsSystem physics;
  engine::World world;
};

TEST_F(CleanAreaPrefabTest, TheManholeShutsItsShakingLidAndStopsSpilling) {
  engine::Object& manhole = engine::InstantiatePrefab("cleaning/Manhole");
  EXPECT_TRUE(Shown(manhole, "OpenedLid"));
  EXPECT_FALSE(Shown(manhole, "ClosedLid"));
  // The spill must be running before the clean, or the check that it stopped would prove nothing.
  EXPECT_TRUE(manhole.FindChild("Splash")->GetComponent<engine::ParticleSystem>()->isEmitting());
  Clean(manhole, "cleaning/Manhole");
  EXPECT_FALSE(Shown(manhole, "OpenedLid"));
  EXPECT_TRUE(Shown(manhole, "ClosedLid"));
  EXPECT_FALSE(manhole.FindChild("Splash")->GetComponent<engine::ParticleSystem>()->isEmitting());
  // The shake is looked for on the closed lid, which was inactive until the clean showed it; a
  // timer above zero after Clean tells that it was started.
  EXPECT_GT(manhole.FindChild("ClosedLid")->GetComponent<VibCamCode>()->timer, 0.0f);
}

// Stain and shine are separate children of Table, and the clean swaps which of their renderers is
// enabled.
TEST_F(CleanAreaPrefabTest, TheTableLosesItsStainAndShines) {
  engine::Object& table = engine::InstantiatePrefab("cleaning/CoffeeTable");
  EXPECT_TRUE(Drawn(table, "Table/Stain"));
  EXPECT_FALSE(Drawn(table, "Table/Shine"));
  Clean(table, "cleaning/CoffeeTable");
  EXPECT_FALSE(Drawn(table, "Table/Stain"));
  EXPECT_TRUE(Drawn(table, "Table/Shine"));
}

// Both figures are checked before and after, so a prefab saved with the healed one already showing
// fails at the start.
TEST_F(CleanAreaPrefabTest, TheInjuredFigureGetsUpHealed) {
  engine::Object& patient = engine::InstantiatePrefab("cleaning/Patient");
  EXPECT_TRUE(Shown(patient, "Injured"));
  EXPECT_FALSE(Shown(patient, "Recovered"));
  Clean(patient, "cleaning/Patient");
  EXPECT_FALSE(Shown(patient, "Injured"));
  EXPECT_TRUE(Shown(patient, "Recovered"));
}

}  // namespace
}  // namespace washday::test
