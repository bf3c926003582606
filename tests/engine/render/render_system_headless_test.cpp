// Without a GPU the renderer keeps out of the way, and images still go to and from PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_file.h"
#include "engine/render/render_system.h"
#include "tests/engine/render/scratch_folder.h"

namespace engine {
namespace {

// Three frames are run with a visible mesh and a world overlay, yet the draw call count must stay
// at 0. Asking for pixels then gives an image of width 0 and exactly one log line.
TEST(RenderSystemHeadless, RunsFramesDrawsNothingAndSaysSoWhenAskedForPixels) {
  World world;
  RenderSystem render;
  world.AddSystem(render);
  MeshRenderer& box = world.CreateObject("box").AddComponent<MeshRenderer>();
  box.mesh = MeshLibrary::Get("box");
  box.SetMaterial(std::make_shared<Material>());
  // A world overlay is ignored too: headless, no GL call may be made.
  WorldDrawList labels;
  const Vertex3D corner{{0, 0, 0}, {0, 0}, Color::White()};
  // The quad has no area, but its 2 x 2 picture gives the overlay a texture to upload if the
  // renderer tried to.
  labels.AddQuad({corner, corner, corner, corner}, std::make_shared<Image>(2, 2));
  render.SetWorldOverlay(&labels);
  for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 30.0f);
  EXPECT_FALSE(render.hasGpu());
  EXPECT_EQ(render.stats().drawCalls, 0);
  std::vector<std::string> lines;
  // Listening starts after the frames have run, so the count of one line covers ReadPixels alone.
  // The lambda holds a reference to lines, so it is removed before an assertion can leave the
  // test.
  const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  const Image pixels = render.ReadPixels();
  Log::RemoveListener(listener);
  EXPECT_EQ(pixels.width, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("headless"), std::string::npos) << lines[0];
}

TEST(PngFile, RoundTripsPixelsAndRefusesWhatIsNoImage) {
  Image image(3, 2);
  // 3 x 2 pixels take 24 bytes, so the values run from 0 to 230 without wrapping. All differ, so a
  // swapped row or channel would show.
  for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<uint8_t>(i * 10);
  const test::ScratchFolder folder("png_file");
  const auto path = folder.path() / "round_trip.png";
  ASSERT_TRUE(WritePng(image, path));
  const std::vector<unsigned char> bytes = ReadBinaryFile(path).value();
  const auto back = DecodePng(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, image.rgba);

  // Cut short, not a PNG at all, and nothing.
  const std::vector<unsigned char> shortFile(bytes.begin(), bytes.begin() + 20);
  const std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o'};
  // Twenty bytes hold the PNG signature but stop inside the header chunk, right after the width.
  for (const auto& broken : {shortFile, text, std::vector<unsigned char>{}}) EXPECT_FALSE(DecodePng(broken));

  EXPECT_FALSE(WritePng(Image{}, path)) << "an empty image";
  Image torn(4, 4);
  // 4 x 4 pixels need 64 bytes; width and height still say 4 after the cut.
  torn.rgba.resize(10);
  EXPECT_FALSE(WritePng(torn, path)) << "fewer bytes than its size says";
  EXPECT_FALSE(WritePng(image, folder.path() / "no_such_folder" / "x.png"));
}

}  // namespace
}  // namespace engine
