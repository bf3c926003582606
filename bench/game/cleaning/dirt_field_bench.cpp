// The dirt field's per-frame washing step over a full day of 4096 patches, idle, with the
// washer walking through a dense field and standing in a dense cluster, each measured
// side by side: the game's step over the field's per-slot arrays, and the baseline of one
// heap object per patch with a virtual update doing the same work, its objects allocated
// in slot order or scattered. Then the building of a full field from its layout.
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>

#include "bench/game/cleaning/full_field.h"
#include "bench/game/cleaning/per_object_patches.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"

namespace {

using washday::bench::FullField;

// The game's washing step over the field's arrays.
struct FieldArrays {
  void Rebuilt(FullField& /*field*/) {}
  void Step(FullField& field) { field.game->UpdateBushs(); }
};

// The baseline: one heap object per patch, taken from each new build.
template <washday::bench::PerObjectPatches::Allocation allocation>
struct Heap {
  void Rebuilt(FullField& field) { patches.TakeFrom(*field.game); }
  void Step(FullField& /*field*/) { patches.Step(); }
  washday::bench::PerObjectPatches patches{allocation};
};
using HeapObjects = Heap<washday::bench::PerObjectPatches::Allocation::InSlotOrder>;
using ScatteredHeapObjects = Heap<washday::bench::PerObjectPatches::Allocation::Shuffled>;

template <class Washing>
void BM_WashingNoneInReach(benchmark::State& state) {
  FullField field(1.0f);
  Washing washing;
  field.Build();
  washing.Rebuilt(field);
  field.stick->transform().SetPosition({1000.0f, 0.0f, 0.0f});
  field.EndFrame();
  for (auto _ : state) washing.Step(field);
  state.counters["patches"] = static_cast<double>(field.game->total_bush_count);
}
BENCHMARK_TEMPLATE(BM_WashingNoneInReach, FieldArrays)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashingNoneInReach, HeapObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashingNoneInReach, ScatteredHeapObjects)->Unit(benchmark::kMicrosecond);

// The stick point's place on a walk at 5 units a second (a sixth of a unit a frame) in
// four passes across the 16 × 16 field: each pass washes a band as wide as the spray.
constexpr int kFramesPerPass = 96;
constexpr int kSweepFrames = 4 * kFramesPerPass;
glm::vec3 WalkPoint(int frame) {
  const int pass = frame / kFramesPerPass;
  const float along = static_cast<float>(frame % kFramesPerPass) / 6.0f - 8.0f;
  return {pass % 2 == 0 ? along : -along, 0.0f, -6.0f + 4.0f * static_cast<float>(pass)};
}

// The washer walks through a field packed 0.25 apart (16 patches a square unit): each
// frame the spray front washes off a few patches while some 150 are in flight and a few
// land. The tank is emptied between frames and the field rebuilt once swept, outside
// the measurement.
template <class Washing>
void BM_WashingWalkingThroughADenseField(benchmark::State& state) {
  FullField field(0.25f);
  Washing washing;
  int frame = 0;
  int landed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame == 0) {
      field.Build();
      washing.Rebuilt(field);
      field.EndFrame();
    }
    field.stick->transform().SetPosition(WalkPoint(frame));
    field.main->data_weight = 0.0f;
    const int before = field.main->data_sticked;
    state.ResumeTiming();
    washing.Step(field);
    state.PauseTiming();
    landed += field.main->data_sticked - before;
    field.EndFrame();
    frame = (frame + 1) % kSweepFrames;
    state.ResumeTiming();
  }
  state.counters["landed_per_frame"] = benchmark::Counter(landed, benchmark::Counter::kAvgIterations);
}
// Two whole sweeps: the frames between the measured steps cost far more than the steps.
BENCHMARK_TEMPLATE(BM_WashingWalkingThroughADenseField, FieldArrays)
    ->Iterations(2 * kSweepFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashingWalkingThroughADenseField, HeapObjects)
    ->Iterations(2 * kSweepFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashingWalkingThroughADenseField, ScatteredHeapObjects)
    ->Iterations(2 * kSweepFrames)
    ->Unit(benchmark::kMicrosecond);

// The washer appears in the middle of the same field and stands still: the first frame
// washes off every patch in reach (about 200) at once, the next 15 fly them in. The mean
// is over such 16-frame cycles, the field rebuilt between them outside the measurement.
template <class Washing>
void BM_WashingStandingInADenseCluster(benchmark::State& state) {
  FullField field(0.25f);
  Washing washing;
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame == 0) {
      field.Build();
      washing.Rebuilt(field);
      field.EndFrame();
    }
    field.main->data_weight = 0.0f;
    state.ResumeTiming();
    washing.Step(field);
    state.PauseTiming();
    field.EndFrame();
    frame = (frame + 1) % 16;
    state.ResumeTiming();
  }
}
// Forty cycles, for the same reason.
BENCHMARK_TEMPLATE(BM_WashingStandingInADenseCluster, FieldArrays)->Iterations(40 * 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashingStandingInADenseCluster, HeapObjects)->Iterations(40 * 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashingStandingInADenseCluster, ScatteredHeapObjects)
    ->Iterations(40 * 16)
    ->Unit(benchmark::kMicrosecond);

void BM_CreateAndSetActiveBushsOfAFullLayout(benchmark::State& state) {
  FullField field(1.0f);
  for (auto _ : state) {
    state.PauseTiming();
    field.Clear();  // as when the game scene starts: no patches yet
    state.ResumeTiming();
    field.Build();
  }
  state.counters["patches"] = static_cast<double>(field.game->total_bush_count);
  state.counters["objects"] = static_cast<double>(field.world.objectCount());
}
BENCHMARK(BM_CreateAndSetActiveBushsOfAFullLayout)->Unit(benchmark::kMillisecond);

// The same build followed by the frame that puts the new colliders into the physics world:
// what entering a full day costs in all.
void BM_BuildAFullLayoutAndRunItsFirstFrame(benchmark::State& state) {
  FullField field(1.0f);
  for (auto _ : state) {
    state.PauseTiming();
    field.Clear();
    state.ResumeTiming();
    field.Build();
    field.EndFrame();
  }
  state.counters["patches"] = static_cast<double>(field.game->total_bush_count);
}
BENCHMARK(BM_BuildAFullLayoutAndRunItsFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
