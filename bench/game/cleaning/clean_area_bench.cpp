// The clean areas' work: an area's first frame, which tests every slot of a full
// field against its sphere, and the per-frame check of a day's areas, which only
// counts what is left of their own patches.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "game/cleaning/detect_clean_area_code.h"
#include "game/cleaning/dirt_field.h"

namespace {

constexpr int kSide = 64;  // the field is 64 × 64 patches, one a unit apart

// A full field of plain objects for patches.
struct AreaField {
  AreaField() {
    for (int slot = 0; slot < washday::DirtField::SLOT_MAX; ++slot) {
      engine::Object& bush = world.CreateObject("bush");
      bush.transform().SetPosition(
          {static_cast<float>(slot % kSide - kSide / 2), 0.0f, static_cast<float>(slot / kSide - kSide / 2)});
      field.Place(slot, bush, nullptr, 0, washday::DirtField::STATUS_BUSH_ACTIVE);
    }
  }
  // An area of radius 2.5 (about 20 patches) at a point, collected as on its first frame.
  washday::DetectCleanAreaCode& Area(float x, float z) {
    engine::Object& object = world.CreateObject("Area");
    object.transform().SetPosition({x, 0.0f, z});
    auto& area = object.AddComponent<washday::DetectCleanAreaCode>();
    area.SetRadius(2.5f);
    return area;
  }

  engine::World world;
  washday::DirtField field;
};

void BM_CleanAreaFirstFrame(benchmark::State& state) {
  AreaField field;
  washday::DetectCleanAreaCode& area = field.Area(0.0f, 0.0f);
  for (auto _ : state) {
    area._areaBushes.clear();
    area.CollectBushes(field.field);
    benchmark::DoNotOptimize(area._areaBushes.data());
  }
  state.counters["patches"] = static_cast<double>(area._areaBushes.size());
}
BENCHMARK(BM_CleanAreaFirstFrame)->Unit(benchmark::kMicrosecond);

// Eight areas, as many as a crowded day would hold, each still dirty.
void BM_CleanAreasEveryFrame(benchmark::State& state) {
  AreaField field;
  std::vector<washday::DetectCleanAreaCode*> areas;
  for (int i = 0; i < 8; ++i) {
    areas.push_back(&field.Area(static_cast<float>(i * 6 - 24), 0.0f));
    areas.back()->CollectBushes(field.field);
  }
  for (auto _ : state) {
    for (washday::DetectCleanAreaCode* area : areas) area->Update();
    benchmark::DoNotOptimize(areas.front()->_cleaned);
  }
}
BENCHMARK(BM_CleanAreasEveryFrame)->Unit(benchmark::kNanosecond);

}  // namespace
