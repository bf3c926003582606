// The player's per-frame cost: one bake of the skinned body into a collider mesh, and
// whole frames of a world holding only the progress objects, the ground and the player
// prefab, walking with a finger held down.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/anim/register_anim_components.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/prefabs.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/input_system.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/register_render_components.h"
#include "engine/ui/ui_components.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/player/register_player_components.h"
#include "game/player/skinned_mesh_renderer.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct PlayerScene {
  PlayerScene()
      : folder(std::filesystem::temp_directory_path() / "washday_player_bench"),
        store((std::filesystem::create_directories(folder), engine::KvStore::FileIn(folder))),
        storeSystem(store) {
    [[maybe_unused]] static const bool registered = [] {
      auto& registry = engine::ComponentRegistry::Instance();
      engine::RegisterAnimComponents();
      engine::RegisterPhysicsComponents(registry);
      engine::RegisterRenderComponents();
      engine::RegisterUiComponents();
      washday::RegisterPlayerComponents(registry);
      return true;
    }();
    engine::SetPersistentDataPath(folder);
    engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    engine::Input::Instance().Reset();
    world.AddSystem(input);
    world.AddSystem(physics);
    world.AddSystem(storeSystem);
    BuildProgress();
    engine::Object& ground = world.CreateObject("Ground");
    auto& floor = ground.AddComponent<engine::BoxCollider>();
    floor.SetCenter({0, -0.5f, 0});
    floor.SetSize({400, 1, 400});
    world.RunFrame(kFrame);
    player = &engine::InstantiatePrefab("player/player");
    world.RunFrame(kFrame);
  }
  ~PlayerScene() {
    for (engine::Object* root : world.RootObjects()) world.DestroyNow(*root);
    engine::Input::Instance().Reset();
    std::filesystem::remove_all(folder);
  }
  void BuildProgress() {
    engine::Object& object = world.CreateObject("MainCode");
    auto& data = object.AddComponent<washday::DataCode>();
    data.FillFromText(*engine::ReadTextFile(WASHDAY_ASSETS_DIR "/levels/gleamfolk/data_v6_test_1.json"));
    auto& main = object.AddComponent<washday::MainCode>();
    main.dataCode = &data;
    main.utilityCode = &object.AddComponent<washday::UtilityCode>();
    main.soundCode = &object.AddComponent<washday::SoundCode>();
  }

  std::filesystem::path folder;
  engine::KvStore store;
  engine::KvStoreSystem storeSystem;
  engine::InputSystem input;
  engine::PhysicsSystem physics;
  engine::World world;
  engine::Object* player = nullptr;
};

// One bake of the body as the collider baker does it.
void BM_SkinnedBodyBake(benchmark::State& state) {
  PlayerScene scene;
  auto* body = scene.player->FindChild("Myself/MyselfInner")->GetComponent<washday::SkinnedMeshRenderer>();
  engine::MeshData baked;
  for (auto _ : state) {
    body->BakeMesh(baked, false);
    benchmark::DoNotOptimize(baked.positions.data());
  }
  state.counters["vertices"] = static_cast<double>(baked.positions.size());
}
BENCHMARK(BM_SkinnedBodyBake);

// A whole frame while walking in a circle with the finger down: steering, the walk on the
// ground, the joystick, the animator, the skinned body, the effects and the physics step;
// the argument tells whether frames are drawn (the drawn body posed every frame) or not.
void BM_PlayerFrameWalking(benchmark::State& state) {
  const engine::ScopedFrameDrawing drawing(state.range(0) != 0);
  PlayerScene scene;
  engine::Input& input = engine::Input::Instance();
  const glm::vec2 centre{270.0f, 480.0f};
  input.QueuePointer(true, centre);
  scene.world.RunFrame(kFrame);
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.05f;
    input.QueueMove(centre + 40.0f * glm::vec2(std::cos(angle), std::sin(angle)));
    scene.world.RunFrame(kFrame);
  }
}
BENCHMARK(BM_PlayerFrameWalking)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
