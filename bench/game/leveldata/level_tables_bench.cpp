// Costs of the level tables: the getters parse their cell on every call, also
// once per dirt patch in every washing step, and the download fills all tables
// in one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform/files.h"
#include "game/leveldata/data_code.h"
#include "game/leveldata/level_validator.h"

namespace {

std::string DefaultDocument() {
  const auto path = std::filesystem::path(WASHDAY_ASSETS_DIR) / "levels" / "gleamfolk" / "data_v6_def.json";
  return engine::ReadTextFile(path).value_or("");
}

const washday::DataCode& FilledTables() {
  static washday::DataCode data;
  static const bool filled = static_cast<bool>(data.FillFromText(DefaultDocument()));
  if (!filled) std::abort();
  return data;
}

// One washing step's weight lookups: a patch of each of the 64 shipped kinds in every slot.
void BM_WeightOfEverySlot(benchmark::State& state) {
  const washday::DataCode& data = FilledTables();
  for (auto _ : state) {
    float sum = 0.0f;
    for (int slot = 0; slot < washday::DataCode::BUSH_MAX; ++slot) sum += data.getDataBushs_Weight(slot % 64);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * washday::DataCode::BUSH_MAX);
}
BENCHMARK(BM_WeightOfEverySlot);

// The cells the day controller's mission test reads every play frame.
void BM_MissionTestCells(benchmark::State& state) {
  const washday::DataCode& data = FilledTables();
  for (auto _ : state) {
    int sum = data.getDataDays_MissionBushPercent(12);
    sum += data.getDataDays_MissionEnergy0(12) + data.getDataDays_MissionEnergy0Num(12);
    sum += data.getDataDays_MissionEnergy1(12) + data.getDataDays_MissionEnergy1Num(12);
    sum += data.getDataDays_MissionEnergy2(12) + data.getDataDays_MissionEnergy2Num(12);
    sum += data.getDataDays_MissionParts(12) + data.getDataDays_DustboxProduction(12, 0);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_MissionTestCells);

// The download's last step: backslashes removed, parsed and copied into the tables.
void BM_FillFromText(benchmark::State& state) {
  const std::string text = DefaultDocument();
  for (auto _ : state) {
    washday::DataCode data;
    benchmark::DoNotOptimize(data.FillFromText(text).ok());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FillFromText)->Unit(benchmark::kMillisecond);

// Every getter of every row, as the data test reads them.
void BM_ValidateDocument(benchmark::State& state) {
  const washday::DataCode& data = FilledTables();
  for (auto _ : state) benchmark::DoNotOptimize(washday::LevelValidator(data).Check().size());
}
BENCHMARK(BM_ValidateDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
