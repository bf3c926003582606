#include <gmock/gmock.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

MATCHER_P2(Near2, expected, tolerance, "") {
  return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance;
}

struct ScaleCase {
  glm::vec2 screen;
  float match;
  float scale;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsWidthHeightOrTheirBlend) {
  const ScaleCase& c = GetParam();
  EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1080.0f, 1920.0f}, c.match), c.scale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{{1080, 1920}, 0.5f, 1.0f}, ScaleCase{{540, 960}, 0.5f, 0.5f},
                                           ScaleCase{{540, 960}, 0.0f, 0.5f}, ScaleCase{{1080, 960}, 0.0f, 1.0f},
                                           ScaleCase{{1080, 960}, 1.0f, 0.5f},
                                           ScaleCase{{1080, 960}, 0.5f, 0.70710678f},
                                           ScaleCase{{1080, 960}, 3.0f, 0.5f},  // match is held to 0 … 1
                                           ScaleCase{{0, 960}, 0.5f, 1.0f}));   // a minimised window

class Layout : public UiFixture {};

TEST_F(Layout, ReferenceUnitsShrinkWithTheScreen) {
  Object& canvas = MakeCanvas();
  UiRect& corner = MakeRect("Corner", canvas, {40.0f, -60.0f}, {200.0f, 100.0f});
  corner.anchorMin = corner.anchorMax = corner.pivot = {0.0f, 1.0f};  // top-left of the screen
  UiRect& stretched = MakeRect("Full", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
  stretched.anchorMin = {0.0f, 0.0f};
  stretched.anchorMax = {1.0f, 1.0f};
  Frame();
  // 1080 × 1920 units on a 540 × 960 screen: half a pixel per unit.
  const auto c = corner.ScreenCorners();
  EXPECT_THAT(c[0], Near2(glm::vec2(20.0f, 930.0f), 1e-3f));
  EXPECT_THAT(c[2], Near2(glm::vec2(120.0f, 880.0f), 1e-3f));
  const auto f = stretched.ScreenCorners();
  EXPECT_THAT(f[3], Near2(glm::vec2(0.0f, 0.0f), 1e-3f));
  EXPECT_THAT(f[1], Near2(glm::vec2(540.0f, 960.0f), 1e-3f));

  RenderTarget::Instance().SetSize({1080, 1920});
  Frame();
  EXPECT_THAT(corner.ScreenCorners()[0], Near2(glm::vec2(40.0f, 1860.0f), 1e-3f));
}

TEST_F(Layout, ChildrenFollowTheirParentsScaleAndTurn) {
  Object& canvas = MakeCanvas();
  UiRect& window = MakeRect("Window", canvas, {0.0f, 0.0f}, {400.0f, 400.0f});
  UiRect& mark = MakeRect("Mark", window.object(), {100.0f, 0.0f}, {20.0f, 20.0f});
  Frame();
  EXPECT_THAT(mark.ScreenCenter(), Near2(glm::vec2(270.0f + 50.0f, 480.0f), 1e-3f));

  window.transform().SetLocalScale({0.5f, 0.5f, 1.0f});  // half-way through a pop-in
  Frame();
  EXPECT_THAT(mark.ScreenCenter(), Near2(glm::vec2(270.0f + 25.0f, 480.0f), 1e-3f));

  window.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  window.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // counter-clockwise on screen
  Frame();
  EXPECT_THAT(mark.ScreenCenter(), Near2(glm::vec2(270.0f, 480.0f + 50.0f), 1e-3f));
  EXPECT_TRUE(mark.ContainsScreenPoint({270.0f, 530.0f}));
  EXPECT_FALSE(mark.ContainsScreenPoint({320.0f, 480.0f}));
}

TEST_F(Layout, MovingTheTransformMovesTheElement) {
  Object& canvas = MakeCanvas();
  UiRect& item = MakeRect("Item0", canvas, {10.0f, 20.0f}, {100.0f, 100.0f});
  item.anchorMin = item.anchorMax = {0.5f, 1.0f};  // hung from the top edge
  Frame();
  // The local position is the pivot's place relative to the parent's pivot.
  EXPECT_THAT(glm::vec2(item.transform().localPosition()), Near2(glm::vec2(10.0f, 960.0f + 20.0f), 1e-3f));

  item.transform().SetLocalPosition({10.0f, 500.0f, 0.0f});  // as a tween moves it
  Frame();
  EXPECT_THAT(item.anchoredPosition, Near2(glm::vec2(10.0f, 500.0f - 960.0f), 1e-3f));
  EXPECT_THAT(item.ScreenCenter(), Near2(glm::vec2(275.0f, 480.0f + 250.0f), 1e-3f));

  item.anchoredPosition = {0.0f, -100.0f};  // as the game sets it
  Frame();
  EXPECT_THAT(glm::vec2(item.transform().localPosition()), Near2(glm::vec2(0.0f, 860.0f), 1e-3f));
}

// Undrawn frames place an element that keeps its place every frame, through its parents
// up to the canvas, just where the whole layout puts it; other elements wait for a layout.
TEST_F(Layout, WithoutDrawingAKeptElementFollowsItsParentsEveryFrame) {
  ui.SetDrawing(false);
  Object& canvas = MakeCanvas();
  Object& panel = world.CreateObject("Panel", &canvas);  // no rectangle of its own: its parent's space
  UiRect& window = MakeRect("Window", panel, {0.0f, 0.0f}, {400.0f, 400.0f});
  UiRect& kept = MakeRect("Coin", window.object(), {100.0f, 0.0f}, {20.0f, 20.0f});
  UiRect& other = MakeRect("Label", window.object(), {-100.0f, 0.0f}, {20.0f, 20.0f});
  kept.keepPlaced = true;
  kept.SetEnabled(false);  // the flag is read as the element is enabled, as a scene sets it
  kept.SetEnabled(true);
  Frame();
  const glm::vec2 otherBefore = other.ScreenCenter();

  window.transform().SetLocalScale({0.5f, 0.5f, 1.0f});  // a bump as a counter changes
  window.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  Frame();
  const std::array<glm::vec2, 4> corners = kept.ScreenCorners();
  EXPECT_THAT(kept.ScreenCenter(), Near2(glm::vec2(270.0f, 480.0f + 25.0f), 1e-3f));
  EXPECT_EQ(other.ScreenCenter(), otherBefore) << "nothing asked for the rest of the screen";
  ui.LayOut();
  for (size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(kept.ScreenCorners()[i], corners[i]) << i;

  kept.SetEnabled(false);  // no longer kept
  window.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  Frame();
  EXPECT_THAT(kept.ScreenCenter(), Near2(glm::vec2(270.0f, 480.0f + 25.0f), 1e-3f));
}

TEST_F(Layout, DrawListIsInTopLeftPixelsWithTheImagesColour) {
  Object& canvas = MakeCanvas();
  UiImage& image = MakeImage("Panel", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
  image.GetComponent<UiRect>()->anchorMin = {0.0f, 0.5f};  // the upper half of the screen
  image.GetComponent<UiRect>()->anchorMax = {1.0f, 1.0f};
  image.color = {1.0f, 0.0f, 0.0f, 1.0f};
  Frame();
  const DrawList2D& list = ui.drawList();
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].texture, nullptr);
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_THAT(list.vertices[0].position, Near2(glm::vec2(0.0f, 0.0f), 1e-3f));
  EXPECT_THAT(list.vertices[2].position, Near2(glm::vec2(540.0f, 480.0f), 1e-3f));
  EXPECT_EQ(list.vertices[0].color, image.color);
}

TEST_F(Layout, HiddenObjectsAndDisabledGraphicsAreNotDrawn) {
  Object& canvas = MakeCanvas();
  UiImage& window = MakeImage("Window", canvas, {0.0f, 0.0f}, {400.0f, 400.0f});
  MakeImage("Button", window.object(), {0.0f, 0.0f}, {100.0f, 100.0f});
  UiImage& star = MakeImage("Star", canvas, {0.0f, 300.0f}, {50.0f, 50.0f});
  Frame();
  EXPECT_EQ(ui.drawList().vertices.size(), 12u);

  window.object().SetActive(false);  // hides its child too
  Frame();
  EXPECT_EQ(ui.drawList().vertices.size(), 4u);

  star.SetEnabled(false);
  Frame();
  EXPECT_TRUE(ui.drawList().vertices.empty());

  canvas.SetActive(false);
  window.object().SetActive(true);
  star.SetEnabled(true);
  Frame();
  EXPECT_TRUE(ui.drawList().vertices.empty());
}

TEST_F(Layout, LaterSiblingsAndHigherCanvasesDrawLater) {
  Object& front = MakeCanvas(5);
  Object& back = MakeCanvas(0);
  MakeImage("Top", front, {0.0f, 0.0f}, {10.0f, 10.0f}).color = {0, 0, 1, 1};
  MakeImage("First", back, {0.0f, 0.0f}, {10.0f, 10.0f}).color = {1, 0, 0, 1};
  MakeImage("Second", back, {0.0f, 0.0f}, {10.0f, 10.0f}).color = {0, 1, 0, 1};
  Frame();
  const auto& v = ui.drawList().vertices;
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(v[4].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(v[8].color, (Color{0, 0, 1, 1}));
}

// A panel of 400 units with a badge of 100 units at its centre, laid out once; then one
// change to the objects' UI components, seen by the next layout of the same frame (some
// components are still pending destruction then) or, after a frame, once they are freed,
// and by the frame drawn after that.
struct ComponentChange {
  const char* name;
  void (*change)(World& world, Object& panel, Object& badge);
  bool nextFrame;        // runs a frame (destroyed components are freed) before looking
  glm::vec2 point;       // screen pixels: the centre, or inside the panel beside the badge
  const char* expected;  // the object hit there, or nullptr
  size_t quads;          // drawn by the frame after
};

constexpr glm::vec2 kCentre{270.0f, 480.0f};
constexpr glm::vec2 kBesideBadge{345.0f, 480.0f};  // 150 units right of the centre
constexpr glm::vec2 kCorner{5.0f, 5.0f};           // outside the panel

const ComponentChange kComponentChanges[] = {
    {"Unchanged", [](World&, Object&, Object&) {}, false, kCentre, "Badge", 2},
    {"BadgeImageDestroyed", [](World& w, Object&, Object& b) { w.Destroy(*b.GetComponent<UiImage>()); }, false, kCentre,
     "Panel", 1},
    {"BadgeImageDisabled", [](World&, Object&, Object& b) { b.GetComponent<UiImage>()->SetEnabled(false); }, false,
     kCentre, "Panel", 1},
    {"BadgeDestroyed", [](World& w, Object&, Object& b) { w.Destroy(b); }, false, kCentre, "Panel", 1},
    {"PanelImageDestroyedAndFreed", [](World& w, Object& p, Object&) { w.Destroy(*p.GetComponent<UiImage>()); }, true,
     kBesideBadge, nullptr, 1},
    // Without its rectangle the badge's image fills its parent's.
    {"BadgeRectDestroyed", [](World& w, Object&, Object& b) { w.Destroy(*b.GetComponent<UiRect>()); }, false,
     kBesideBadge, "Badge", 2},
    {"BadgeRectFreed", [](World& w, Object&, Object& b) { w.Destroy(*b.GetComponent<UiRect>()); }, true, kBesideBadge,
     "Badge", 2},
    // The pending rectangle is passed over for the one added after it.
    {"BadgeRectReplaced",
     [](World& w, Object&, Object& b) {
       w.Destroy(*b.GetComponent<UiRect>());
       b.AddComponent<UiRect>().sizeDelta = {400.0f, 400.0f};
     },
     false, kBesideBadge, "Badge", 2},
    {"ImageAddedLater",
     [](World& w, Object& p, Object&) {
       Object& cover = w.CreateObject("Cover", &p);
       cover.AddComponent<UiRect>().sizeDelta = {400.0f, 400.0f};
       cover.AddComponent<UiImage>();
     },
     false, kBesideBadge, "Cover", 3},
    {"SecondImageOnBadge", [](World&, Object&, Object& b) { b.AddComponent<UiImage>(); }, false, kCentre, "Badge", 3},
    // A canvas on the badge makes it a root of its own, over the whole screen.
    {"CanvasAddedToBadge", [](World&, Object&, Object& b) { b.AddComponent<Canvas>(); }, false, kCorner, "Badge", 2},
    {"ReplacedByANewBadge",
     [](World& w, Object& p, Object& b) {
       w.DestroyNow(b);
       Object& other = w.CreateObject("Other", &p);
       other.AddComponent<UiImage>();  // no rectangle: it fills the panel
     },
     false, kBesideBadge, "Other", 2},
};

class LayoutAfterAChange : public UiFixture, public ::testing::WithParamInterface<ComponentChange> {};

TEST_P(LayoutAfterAChange, SeesTheObjectsComponentsAsTheyAreNow) {
  const ComponentChange& c = GetParam();
  Object& canvas = MakeCanvas();
  UiImage& panel = MakeImage("Panel", canvas, {0.0f, 0.0f}, {400.0f, 400.0f});
  UiImage& badge = MakeImage("Badge", panel.object(), {0.0f, 0.0f}, {100.0f, 100.0f});
  Frame();
  ASSERT_NE(ui.Raycast(kCentre), nullptr);
  c.change(world, panel.object(), badge.object());
  if (c.nextFrame) Frame();
  const UiGraphic* hit = ui.Raycast(c.point);
  EXPECT_EQ(hit ? hit->object().name() : "nothing", c.expected ? c.expected : "nothing");
  Frame();
  EXPECT_EQ(ui.drawList().vertices.size(), 4 * c.quads);
}

INSTANTIATE_TEST_SUITE_P(Changes, LayoutAfterAChange, ::testing::ValuesIn(kComponentChanges),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine::test
