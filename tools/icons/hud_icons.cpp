// The icons of the screen. Counters, badges and the gear sit on white, so they carry
// dark borders; the switch icons sit on coloured buttons and are white.
#include <cmath>
#include <glm/trigonometric.hpp>

#include "tools/icons/catalogue.h"

namespace icons {
namespace {

const Rgba kWhite = Hex("#FFFFFF");

// Coordinates are fractions of the picture with y growing downwards, and later fills cover earlier
// ones, so the order of the calls matters.
void Coin(Painter& p) {
  p.FillBordered(Circle({0.5f, 0.5f}, 0.42f), Hex("#FFC83D"), Hex("#B07A00"), 0.05f);
  p.Fill(Outline(Circle({0.5f, 0.5f}, 0.30f), 0.025f), Hex("#E29E12"));
  p.Fill(Box({0.5f, 0.5f}, {0.07f, 0.17f}, 0.0f, 0.05f), Hex("#E29E12"));
  // Taking away the same circle moved by 0.06 right and down leaves a thin crescent at the upper
  // left, as a highlight.
  p.Fill(Cut(Circle({0.5f, 0.5f}, 0.36f), Circle({0.56f, 0.56f}, 0.36f)), Hex("#FFF1B8"));
}

void Wrench(Painter& p) {
  // The slanted box bites the jaw out of the head's upper right.
  const Shape head = Cut(Circle({0.66f, 0.34f}, 0.2f), Box({0.78f, 0.22f}, {0.07f, 0.2f}, 45.0f));
  const Shape tail = Cut(Circle({0.27f, 0.73f}, 0.13f), Circle({0.27f, 0.73f}, 0.055f));
  // Joined before filling so that the border follows the whole outline and does not cross the
  // joints.
  const Shape wrench = Union({head, tail, Capsule({0.3f, 0.7f}, {0.62f, 0.38f}, 0.085f)});
  p.FillBordered(wrench, Hex("#A9BCCD"), Hex("#3E5366"), 0.045f);
  p.Fill(Capsule({0.33f, 0.62f}, {0.55f, 0.4f}, 0.02f), Hex("#E4EDF5"));
}

void Gear(Painter& p) {
  p.FillBordered(Circle({0.5f, 0.5f}, 0.45f), Hex("#FFFFFF"), Hex("#C9D3DD"), 0.03f);
  std::vector<Shape> parts{Circle({0.5f, 0.5f}, 0.25f)};
  for (int tooth = 0; tooth < 8; ++tooth) {
    const float angle = static_cast<float>(tooth) * 45.0f;
    const float a = glm::radians(angle);
    // Angle 0 is the top and angles run clockwise: tooth 2, at 90 degrees, sits at (0.78, 0.5).
    // Each tooth reaches from 0.21 to 0.35 off the centre, overlapping the body of radius 0.25 so
    // no gap shows.
    const glm::vec2 at{0.5f + 0.28f * std::sin(a), 0.5f - 0.28f * std::cos(a)};
    parts.push_back(Box(at, {0.065f, 0.07f}, angle, 0.02f));
  }
  // The hole is cut after the union, so the white badge shows through it.
  p.Fill(Cut(Union(std::move(parts)), Circle({0.5f, 0.5f}, 0.1f)), Hex("#4A5B6C"));
}

void Video(Painter& p) {
  const Shape body = Box({0.42f, 0.5f}, {0.3f, 0.22f}, 0.0f, 0.06f);
  // The lens starts at 0.7, just inside the body's right edge at 0.72, which makes them one shape.
  const Shape lens = Polygon({{0.7f, 0.5f}, {0.93f, 0.32f}, {0.93f, 0.68f}});
  p.FillBordered(Union({body, lens}), Hex("#E8453C"), Hex("#8E1F19"), 0.04f);
  p.Fill(Polygon({{0.34f, 0.38f}, {0.56f, 0.5f}, {0.34f, 0.62f}}), kWhite);
}

// Shared by both sound icons, so the speaker stays put when the switch flips.
Shape Speaker() {
  return Union({Box({0.24f, 0.5f}, {0.08f, 0.11f}, 0.0f, 0.02f),
                Polygon({{0.26f, 0.4f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.26f, 0.6f}})});
}

void SoundOn(Painter& p) {
  p.Fill(Speaker(), kWhite);
  // Covers everything right of x = 0.55, cutting the rings around the speaker down to arcs on its
  // right side.
  const Shape right = Box({0.85f, 0.5f}, {0.3f, 0.5f});
  for (float radius : {0.16f, 0.29f}) p.Fill(Both(Outline(Circle({0.52f, 0.5f}, radius), 0.035f), right), kWhite);
}

// Two equal bars crossed at right angles; half is half a bar's length before rounding is
// considered.
Shape Cross(glm::vec2 centre, float half) {
  return Union({Box(centre, {half, 0.035f}, 45.0f, 0.03f), Box(centre, {half, 0.035f}, -45.0f, 0.03f)});
}

void SoundOff(Painter& p) {
  p.Fill(Speaker(), kWhite);
  p.Fill(Cross({0.74f, 0.5f}, 0.14f), kWhite);
}

Shape Phone() { return Outline(Box({0.5f, 0.5f}, {0.16f, 0.3f}, 0.0f, 0.05f), 0.03f); }

void VibOn(Painter& p) {
  p.Fill(Union({Phone(), Box({0.5f, 0.7f}, {0.04f, 0.02f}, 0.0f, 0.02f)}), kWhite);
  // Two zigzags on each side, at x = 0.24 and 0.14 on the left and 0.76 and 0.86 on the right.
  // Multiplying by side mirrors them, so the bends point towards the phone on both sides.
  for (float side : {-1.0f, 1.0f}) {
    for (float offset : {0.26f, 0.36f}) {
      const float x = 0.5f + side * offset;
      // Each stroke starts where the last one ended, so the four read as one line.
      p.Fill(Union({Capsule({x, 0.34f}, {x - side * 0.03f, 0.42f}, 0.022f),
                    Capsule({x - side * 0.03f, 0.42f}, {x, 0.5f}, 0.022f),
                    Capsule({x, 0.5f}, {x - side * 0.03f, 0.58f}, 0.022f),
                    Capsule({x - side * 0.03f, 0.58f}, {x, 0.66f}, 0.022f)}),
             kWhite);
    }
  }
}

void VibOff(Painter& p) {
  p.Fill(Union({Phone(), Box({0.5f, 0.7f}, {0.04f, 0.02f}, 0.0f, 0.02f)}), kWhite);
  // The slash is longer than the phone is tall, so its ends stay visible beyond the white frame.
  p.Fill(Box({0.5f, 0.5f}, {0.42f, 0.035f}, -55.0f, 0.03f), kWhite);
}

// A green badge with an arrow up: power can be bought.
void PowerUp(Painter& p) {
  p.FillBordered(Circle({0.5f, 0.5f}, 0.42f), Hex("#3DBE6B"), Hex("#1D6B3A"), 0.05f);
  // The shaft begins at y = 0.46, above the arrowhead's base at 0.5, so the two overlap.
  p.Fill(Union({Polygon({{0.5f, 0.2f}, {0.76f, 0.5f}, {0.24f, 0.5f}}), Box({0.5f, 0.62f}, {0.1f, 0.16f})}), kWhite);
}

}  // namespace

// Binds each file name to its painting function; a new icon must be listed here to reach
// Catalogue.
std::vector<Picture> HudIcons() {
  return {{"icon_coin.png", 128, Coin},    {"icon_wrench.png", 128, Wrench},    {"icon_gear.png", 128, Gear},
          {"icon_video.png", 128, Video},  {"icon_sound_on.png", 128, SoundOn}, {"icon_sound_off.png", 128, SoundOff},
          {"icon_vib_on.png", 128, VibOn}, {"icon_vib_off.png", 128, VibOff},   {"icon_power_up.png", 128, PowerUp}};
}

}  // namespace icons
