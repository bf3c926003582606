// Per-frame cost of animation: 4096 objects with clips (the dirt patches of a day),
// playing or idle, animators in a cross-fade, and tweens.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/data/asset_cache.h"

namespace {

// Times World::RunFrame over worlds filled with animated objects. The clip and cross-fade
// benchmarks first build a BenchAssets, which writes JSON to disk and points the process-wide
// AssetCache at it, and then a World, which is destroyed first because locals go in reverse order.
// They run at least one frame before the timed loop to keep first-frame work out of the figure.
// The tween benchmark needs no assets and fills its tweens with the timer paused.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kObjects = 4096;

// A temporary assets folder with a zoom clip, a sway clip and a controller using both.
class BenchAssets {
 public:
  // The process id in the folder name keeps two runs at the same time from writing to, or
  // deleting, each other's assets.
  BenchAssets() : root_(std::filesystem::temp_directory_path() / ("washday_anim_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "anim");
    Write("zoom", R"({"wrap": "loop", "curves": [
        {"path": "mesh", "property": "localScale.x", "interpolation": "smooth", "keys": [[0, 1], [0.25, 1.2], [0.5, 0]]},
        {"path": "mesh", "property": "localScale.y", "interpolation": "smooth", "keys": [[0, 1], [0.25, 1.2], [0.5, 0]]},
        {"path": "mesh", "property": "localScale.z", "interpolation": "smooth", "keys": [[0, 1], [0.25, 1.2], [0.5, 0]]}]})");
    Write("sway", R"({"wrap": "loop", "curves": [
        {"property": "localEulerAngles.z", "keys": [[0, -10], [0.5, 10], [1, -10]]}]})");
    Write("body", R"({"states": [{"name": "A", "clip": "zoom"}, {"name": "B", "clip": "sway"}]})");
    // The cache outlives each benchmark, so what an earlier one loaded is dropped before the root
    // changes.
    engine::AssetCache::Instance().Clear();
    engine::AssetCache::Instance().SetRoot(root_);
  }
  ~BenchAssets() {
    engine::AssetCache::Instance().Clear();
    std::filesystem::remove_all(root_);
  }

 private:
  void Write(const std::string& name, const std::string& json) {
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(root_ / "anim" / (name + ".json")) << json;
  }
  std::filesystem::path root_;
};

engine::Animation& AddPatch(engine::World& world) {
  engine::Object& patch = world.CreateObject("patch");
  // The name must match the "path" of the zoom clip's curves.
  world.CreateObject("mesh", &patch);
  auto& animation = patch.AddComponent<engine::Animation>();
  animation.playAutomatically = false;
  animation.clips = {"zoom"};
  return animation;
}

void BM_FrameOf4096PlayingClips(benchmark::State& state) {
  BenchAssets assets;
  engine::World world;
  for (int i = 0; i < kObjects; ++i) AddPatch(world).Play("zoom");
  world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf4096PlayingClips)->Unit(benchmark::kMillisecond);

void BM_FrameOf4096IdleClips(benchmark::State& state) {
  BenchAssets assets;
  engine::World world;
  // GetState stands in for Play: with playAutomatically off, nothing here starts the clip.
  for (int i = 0; i < kObjects; ++i) AddPatch(world).GetState("zoom");
  world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf4096IdleClips)->Unit(benchmark::kMillisecond);

void BM_FrameOf1024CrossFades(benchmark::State& state) {
  BenchAssets assets;
  engine::World world;
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 1024; ++i) {
    engine::Object& body = world.CreateObject("body");
    world.CreateObject("mesh", &body);
    auto& animator = body.AddComponent<engine::Animator>();
    animator.controller = "body";
    animators.push_back(&animator);
  }
  world.RunFrame(kFrame);
  // A fade far longer than the run, so that every frame samples and blends both states.
  for (engine::Animator* animator : animators) animator->CrossFadeInFixedTime("B", 1e6f);
  // At 1/30 s a frame, a fade of 1e6 seconds spans 30 million frames; its first is left untimed.
  world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_FrameOf1024CrossFades)->Unit(benchmark::kMillisecond);

void BM_FrameOf4096Tweens(benchmark::State& state) {
  engine::World world;
  engine::Tweens tweens(world);
  std::vector<engine::Object*> boxes;
  for (int i = 0; i < kObjects; ++i) boxes.push_back(&world.CreateObject("box"));
  for (auto _ : state) {
    state.PauseTiming();
    // True on the first iteration, then only once every tween has ended: 1000 seconds at 1/30 s a
    // frame is about 30,000 frames.
    if (tweens.activeCount() == 0) {
      for (engine::Object* box : boxes) tweens.MoveY(box->transform(), 1.0f, 1000.0f).SetEase(engine::Ease::InOutSine);
    }
    state.ResumeTiming();
    world.RunFrame(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf4096Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
