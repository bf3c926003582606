// Per-frame cost of the user interface: rich-text parsing, text layout, and a
// whole frame of layout, pointer routing and draw-list building for a screen of
// windows like the game's, and the layout alone as a headless run makes it.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

const char* kDeveloperLinks =
    "<line-height=110%><b>Washday Games</b><size=80%>\n<link=https://d.test/terms><#0000FF><u>Terms of Service</u>"
    "</link>\n<link=https://d.test/privacy><#0000FF><u>Privacy Policy</u></link><#000>";

const char* kParagraph =
    "Wash <size=120%><color=#FFDE00>80%</color></size> of the dirt to finish the day. Empty the tank at the dust "
    "boxes, collect <b>3</b> wrenches and buy upgrades of power, range and capacity. 今日の汚れを落として、"
    "タンクを空にしましょう。";

void BM_ParseRichText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseRichText(kDeveloperLinks));
}
BENCHMARK(BM_ParseRichText);

void BM_LayoutParagraph(benchmark::State& state) {
  AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
  GlyphAtlas& atlas = *FontLibrary::Instance().Get(FontLibrary::kDefaultFont);
  const std::vector<TextRun> runs = ParseRichText(kParagraph);
  const TextLayoutSettings settings{36.0f, 0.5f, {800.0f, 600.0f}, TextAlignment::MiddleCenter, true};
  for (auto _ : state) benchmark::DoNotOptimize(LayoutText(runs, settings, atlas));
}
BENCHMARK(BM_LayoutParagraph);

// Six windows of twenty rows: a panel, a button with a label, a gauge. Returns the labels
// of every fifth row, which the frames change.
std::vector<UiText*> MakeWindows(World& world) {
  Object& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  std::vector<UiText*> counters;
  for (int w = 0; w < 6; ++w) {
    Object& window = world.CreateObject("Window" + std::to_string(w), &canvas);
    window.AddComponent<UiRect>().sizeDelta = {900.0f, 1600.0f};
    for (int r = 0; r < 20; ++r) {
      Object& row = world.CreateObject("Item" + std::to_string(r), &window);
      row.AddComponent<UiRect>().anchoredPosition = {0.0f, 700.0f - 70.0f * static_cast<float>(r)};
      row.AddComponent<UiImage>();
      Object& button = world.CreateObject("Btn", &row);
      button.AddComponent<UiRect>().anchoredPosition = {300.0f, 0.0f};
      button.AddComponent<UiImage>();
      button.AddComponent<Button>();
      Object& label = world.CreateObject("num", &button);
      label.AddComponent<UiRect>();
      UiText& text = label.AddComponent<UiText>();
      text.text = "GET\n<size=120%>" + std::to_string(100 * r) + "</size>";
      if (r % 5 == 0) counters.push_back(&text);
      Object& gauge = world.CreateObject("Gauge", &row);
      gauge.AddComponent<UiRect>();
      UiImage& fill = gauge.AddComponent<UiImage>();
      fill.fillMethod = FillMethod::Radial360;
      fill.fillAmount = 0.6f;
    }
  }
  return counters;
}

// A whole frame: layout, pointer routing, and the draw lists.
void BM_UiFrame(benchmark::State& state) {
  AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
  Input::Instance().Reset();
  World world;
  UiSystem ui;
  world.AddSystem(ui);
  const std::vector<UiText*> counters = MakeWindows(world);
  int frame = 0;
  for (auto _ : state) {
    for (UiText* counter : counters) counter->text = std::to_string(frame % 1000);
    world.RunFrame(1.0f / 30.0f);
    benchmark::DoNotOptimize(ui.drawList().vertices.data());
    ++frame;
  }
  state.counters["quads"] = static_cast<double>(ui.drawList().vertices.size() / 4);
}
BENCHMARK(BM_UiFrame);

// A headless frame of the same windows: only the layout the pointer is routed on.
void BM_UiLayoutForRouting(benchmark::State& state) {
  Input::Instance().Reset();
  World world;
  UiSystem ui;
  ui.SetDrawing(false);
  world.AddSystem(ui);
  MakeWindows(world);
  for (auto _ : state) world.RunFrame(1.0f / 30.0f);
}
BENCHMARK(BM_UiLayoutForRouting);

}  // namespace
}  // namespace engine
