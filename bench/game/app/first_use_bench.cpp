// The work the game does once, on first use, that can cost a frame of its own: opening the
// shipped font and rasterising new glyphs, parsing the shipped scenes, and reading the
// music clip of a completed day. (Parsing the level document is in bench_game_leveldata.)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/data/asset_cache.h"
#include "engine/data/scene_file.h"
#include "engine/platform/files.h"
#include "engine/platform/font.h"
#include "game/app/register_components.h"

namespace {

const std::filesystem::path kAssets = WASHDAY_ASSETS_DIR;
constexpr const char* kFont = "fonts/VL-PGothic-Regular.ttf";

// The font's file read whole and opened at the size of the money counter.
void BM_ReadAndOpenTheFont(benchmark::State& state) {
  for (auto _ : state) {
    auto font = engine::Font::FromBytes(engine::ReadBinaryFile(kAssets / kFont).value(), kFont);
    benchmark::DoNotOptimize(font->LineMetrics(40, false).lineSkip);
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(kAssets / kFont)) / 1e6;
}
BENCHMARK(BM_ReadAndOpenTheFont)->Unit(benchmark::kMillisecond);

// The printable ASCII glyphs rasterised at one size, as a first frame meets them.
void BM_RenderNewGlyphs(benchmark::State& state) {
  auto font = engine::Font::FromBytes(engine::ReadBinaryFile(kAssets / kFont).value(), kFont);
  for (auto _ : state) {
    for (char32_t code = U' '; code <= U'~'; ++code) benchmark::DoNotOptimize(font->RenderGlyph(code, 40, false));
  }
  state.SetItemsProcessed(state.iterations() * (U'~' - U' ' + 1));  // glyphs a second
}
BENCHMARK(BM_RenderNewGlyphs)->Unit(benchmark::kMillisecond);

// A shipped scene file parsed into its checked template (the file read outside).
void BM_ParseShippedScene(benchmark::State& state, const std::string& asset) {
  [[maybe_unused]] static const bool registered = (washday::RegisterAllComponents(), true);
  engine::AssetCache::Instance().SetRoot(kAssets);  // the files a scene names are checked
  const std::string text = engine::ReadTextFile(kAssets / asset).value();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ParseSceneText(text, asset, false));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_ParseShippedScene, main, std::string("scenes/main.json"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseShippedScene, game, std::string("scenes/game.json"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseShippedScene, day1, std::string("scenes/day1.json"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseShippedScene, day40, std::string("scenes/day40.json"))->Unit(benchmark::kMillisecond);

// The day-complete music read from its file, as its first play does.
void BM_ReadTheClearedMusic(benchmark::State& state) {
  engine::AssetCache::Instance().SetRoot(kAssets);
  for (auto _ : state) {
    engine::AssetCache::Instance().Clear();  // a clip is read once and then shared
    benchmark::DoNotOptimize(engine::LoadAudioClip("audio/bgm_cleared.wav"));
  }
}
BENCHMARK(BM_ReadTheClearedMusic)->Unit(benchmark::kMillisecond);

}  // namespace
