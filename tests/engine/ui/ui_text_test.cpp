/*
 * Checks text labels from markup to draw list and from a screen point back to a link id. A label
 * gets its layout when a frame runs, so tests set its text and font, call Frame, and then read the
 * layout, the vertices or the link under a point. Layout boxes are in canvas units with y down,
 * and ScreenPointOf turns them into the screen pixels that taps and link searches take. The canvas
 * is at half scale, so two units make one pixel.
 */
#include "engine/ui/ui_text.h"

#include "engine/core/log.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_pointer_handler.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// Opens the link under a click on its label, as the consent dialog's link opener does.
class LinkOpener : public Component, public UiPointerHandler {
 public:
  std::vector<std::string> opened;
  void OnPointerClick(const PointerEvent& event) override {
    // An empty id means no link lies under the point, so such clicks are not recorded. The label
    // must be on the same object.
    if (std::string link = GetComponent<UiText>()->FindLinkAt(event.position); !link.empty()) opened.push_back(link);
  }
};

class Label : public UiFixture {
 protected:
  // Each call makes a canvas of its own to hold the label.
  UiText& MakeLabel(const std::string& markup, glm::vec2 size = {800.0f, 400.0f}) {
    UiText& text = MakeRect("Label", MakeCanvas(), {0.0f, 0.0f}, size).object().AddComponent<UiText>();
    text.text = markup;
    text.fontSize = 40.0f;
    return text;
  }
  // Where a point of the label's layout box (units from its top-left, y down) is on screen.
  glm::vec2 ScreenPointOf(UiText& text, glm::vec2 boxPoint) {
    // The rectangle's y runs up while the box's runs down, so y is taken off the top edge. Both
    // the rectangle and its space come from the layout, so a frame must have run first.
    const Rect2& r = text.GetComponent<UiRect>()->rect();
    return text.GetComponent<UiRect>()->space().ToScreen({r.min.x + boxPoint.x, r.max.y - boxPoint.y});
  }
};

TEST_F(Label, GlyphsAreDrawnFromTheAtlasAtScreenResolution) {
  UiText& text = MakeLabel("Wash");
  Frame();
  const DrawList2D& list = ui.drawList();
  ASSERT_EQ(list.commands.size(), 1u);
  ASSERT_NE(list.commands[0].texture, nullptr);
  EXPECT_EQ(list.vertices.size(), 4u * 4u);
  // 40 units on a half-scale canvas are rasterised at 20 pixels: one texel per pixel.
  const Vertex2D* quad = &list.vertices[0];
  // Texture coordinates are fractions of the atlas, so their difference times its width is the
  // glyph's width in texels.
  const float texels = (quad[2].uv.x - quad[0].uv.x) * static_cast<float>(list.commands[0].texture->width);
  EXPECT_NEAR(quad[2].position.x - quad[0].position.x, texels, 1e-3f);
  EXPECT_EQ(quad[0].color, text.color);
}

TEST_F(Label, ColourTagsAndUnderlinesReachTheDrawList) {
  MakeLabel("<color=#FFDE00>7</color><u>x</u>");
  Frame();
  const DrawList2D& list = ui.drawList();
  ASSERT_EQ(list.vertices.size(), 12u);  // two glyphs and an underline
  // DE in hexadecimal is 222, hence the green of 222/255.
  EXPECT_EQ(list.vertices[0].color, (Color{1.0f, 222.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(list.commands.back().texture, nullptr);  // the underline is plain colour
}

TEST_F(Label, ClickOnALinkFindsItsId) {
  UiText& text = MakeLabel("Read the <link=https://d.test/terms><u>Terms</u></link> first");
  LinkOpener& opener = text.object().AddComponent<LinkOpener>();
  Frame();
  const TextLayout* layout = text.layout();
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(layout->links.size(), 1u);
  const TextRect area = layout->links[0].rect;
  Tap(ScreenPointOf(text, area.center()));
  // Ten units left of the link is still on the label but outside the link, so this tap must add
  // nothing to the opened list.
  Tap(ScreenPointOf(text, {area.min.x - 10.0f, area.center().y}));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://d.test/terms"});
}

TEST_F(Label, LinkMovesWithItsLabel) {
  UiText& text = MakeLabel("<link=a>Terms</link>");
  Frame();
  const glm::vec2 before = ScreenPointOf(text, text.layout()->links[0].rect.center());
  EXPECT_EQ(text.FindLinkAt(before), "a");
  text.GetComponent<UiRect>()->anchoredPosition += glm::vec2(0.0f, 300.0f);
  Frame();
  EXPECT_EQ(text.FindLinkAt(before), "");
  // Moving up 300 units is 150 pixels here, so the link is found that much higher and no longer at
  // its old place.
  EXPECT_EQ(text.FindLinkAt(before + glm::vec2(0.0f, 150.0f)), "a");
}

TEST_F(Label, MissingFontDrawsNothingAndSaysSoOnce) {
  UiText& text = MakeLabel("Wash");
  text.font.name = "fonts/none.ttf";
  Log::ClearRecorded();
  Frame();
  // The second frame would log the error again if it were reported per frame.
  Frame();
  EXPECT_TRUE(ui.drawList().vertices.empty());
  ASSERT_EQ(Log::Errors().size(), 1u);
  EXPECT_NE(Log::Errors()[0].find("fonts/none.ttf"), std::string::npos);
  // With no font to lay the text out, a link search still answers with an empty id.
  EXPECT_EQ(text.FindLinkAt({270.0f, 480.0f}), "");
}

}  // namespace
}  // namespace engine::test
