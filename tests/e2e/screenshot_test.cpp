// The windowed game under a virtual display: the autopilot plays the first day and
// the last frame shows it in play. Skipped where no display is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/platform/files.h"
#include "engine/render/png_file.h"
#include "tests/e2e/run_binary.h"

namespace washday::test {
namespace {

// The colour of a pixel, counted at 4 bits a channel so that shading does not count.
int Bucket(const engine::Image& image, int x, int y) {
  const uint8_t* p = const_cast<engine::Image&>(image).Pixel(x, y);
  return (p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4);
}

TEST(WindowedGame, TheFirstDayShowsInPlay) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const auto folder = FreshFolder("screenshot");
  const auto shot = folder / "day1.png";
  const auto run = RunWashday({"--fixed-dt", "0.0333", "--autoplay", "--frames", "150", "--screenshot", shot.string(),
                               "--data-dir", (folder / "data").string()},
                              folder / "report.json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.report["scene"], "game");
  EXPECT_GT(run.report["draw_calls"]["median"].get<double>(), 0.0);
  EXPECT_GE(run.report["draw_calls"]["max"], run.report["draw_calls"]["median"]);
  // The scenes came in the order of the start.
  const auto& first = run.report["first_frame_at"];
  EXPECT_LT(first["resource"].get<double>(), first["game"].get<double>());
  const auto bytes = engine::ReadBinaryFile(shot);
  ASSERT_TRUE(bytes);
  const auto image = engine::DecodePng(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
  // A day in play has ground, dirt, the washer, a box and the counters: many colours.
  std::set<int> colours;
  for (int y = 0; y < image->height; y += 8) {
    for (int x = 0; x < image->width; x += 8) colours.insert(Bucket(*image, x, y));
  }
  EXPECT_GT(colours.size(), 20u);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
