// The lap scene's reward pictures: the mask, tie, dog, cat and bird the player wears
// from laps 1 to 5 on, and the trophy shown as what follows the fifth.
#include "tools/icons/catalogue.h"

namespace icons {
namespace {

// Both colours are set before main runs; Hex depends on no other global, so the order of
// initialization between files does not matter.
const Rgba kInk = Hex("#2B2B33");
const Rgba kWhite = Hex("#FFFFFF");
// Measured in picture widths, so at 256 pixels across it is 6.4 pixels, added outside the filled
// shape.
constexpr float kBorder = 0.025f;

// Two eyes with a white glint each.
void Eyes(Painter& p, float y, float apart, float radius) {
  // With apart at 0.11 the eyes sit at x 0.39 and 0.61. The glint moves right and up on both,
  // since y points down, so the light seems to come from one side.
  for (float x : {0.5f - apart, 0.5f + apart}) {
    p.Fill(Circle({x, y}, radius), kInk);
    p.Fill(Circle({x + radius * 0.35f, y - radius * 0.35f}, radius * 0.35f), kWhite);
  }
}

void Mask(Painter& p) {
  const Shape band = Box({0.5f, 0.5f}, {0.44f, 0.03f});
  const Shape mask = Union({Ellipse({0.34f, 0.5f}, {0.2f, 0.15f}), Ellipse({0.66f, 0.5f}, {0.2f, 0.15f}),
                            Box({0.5f, 0.46f}, {0.12f, 0.07f}, 0.0f, 0.04f)});
  // The band goes first so that the mask covers its middle and only the ends stick out.
  p.Fill(band, Hex("#5B2C7A"));
  // The holes are cut before the border is added, so the border also runs round the inside of each
  // hole. Growing by 0.025 halves the dark shape's holes from 0.08 by 0.05 to 0.04 by 0.025.
  p.FillBordered(Cut(mask, Union({Ellipse({0.35f, 0.5f}, {0.08f, 0.05f}), Ellipse({0.65f, 0.5f}, {0.08f, 0.05f})})),
                 Hex("#9B4FD0"), Hex("#4A1F66"), kBorder);
  p.Fill(Ellipse({0.3f, 0.42f}, {0.07f, 0.025f}), Hex("#D9B8F0"));
}

void Tie(Painter& p) {
  p.FillBordered(Polygon({{0.4f, 0.12f}, {0.6f, 0.12f}, {0.56f, 0.28f}, {0.44f, 0.28f}}), Hex("#D63A3A"),
                 Hex("#7A1515"), kBorder);
  p.FillBordered(Polygon({{0.44f, 0.3f}, {0.56f, 0.3f}, {0.66f, 0.78f}, {0.5f, 0.92f}, {0.34f, 0.78f}}), Hex("#D63A3A"),
                 Hex("#7A1515"), kBorder);
  // Each stripe is clipped to a copy of the blade's points, so both lists must change together;
  // unclipped, the 0.6 wide boxes would reach past the tie. The angle of -30 lifts the right end,
  // as y points down.
  for (float y : {0.45f, 0.62f}) {
    p.Fill(Both(Box({0.5f, y}, {0.3f, 0.03f}, -30.0f),
                Polygon({{0.44f, 0.3f}, {0.56f, 0.3f}, {0.66f, 0.78f}, {0.5f, 0.92f}, {0.34f, 0.78f}})),
           Hex("#F2C14E"));
  }
}

void Dog(Painter& p) {
  const Rgba fur = Hex("#C98A4B"), dark = Hex("#7A4A22");
  // The ears reach inward to x 0.32 and the head begins at 0.2, so the head has to be painted
  // after them to overlap their inner part.
  p.FillBordered(Ellipse({0.22f, 0.45f}, {0.1f, 0.22f}), dark, Hex("#4A2C12"), kBorder);
  p.FillBordered(Ellipse({0.78f, 0.45f}, {0.1f, 0.22f}), dark, Hex("#4A2C12"), kBorder);
  p.FillBordered(Circle({0.5f, 0.5f}, 0.3f), fur, Hex("#6B3F1A"), kBorder);
  // The nose and tongue lie on this patch and must follow it.
  p.Fill(Ellipse({0.5f, 0.64f}, {0.15f, 0.11f}), Hex("#F1D3AE"));
  Eyes(p, 0.44f, 0.11f, 0.04f);
  p.Fill(Ellipse({0.5f, 0.58f}, {0.05f, 0.035f}), kInk);
  p.Fill(Ellipse({0.5f, 0.7f}, {0.035f, 0.045f}), Hex("#E86A7A"));
}

void Cat(Painter& p) {
  const Rgba fur = Hex("#F29A38"), edge = Hex("#8A4A0E");
  // The side mirrors the ear: its centre is x 0.3 or 0.7 and its tip leans outward to 0.26 or
  // 0.74. The head comes after the loop and overlaps the lower part of both ears.
  for (float side : {-1.0f, 1.0f}) {
    const float x = 0.5f + side * 0.2f;
    p.FillBordered(Polygon({{x - 0.11f, 0.4f}, {x + side * 0.04f, 0.12f}, {x + 0.11f, 0.4f}}), fur, edge, kBorder);
    p.Fill(Polygon({{x - 0.05f, 0.36f}, {x + side * 0.03f, 0.2f}, {x + 0.05f, 0.36f}}), Hex("#F7C6C0"));
  }
  p.FillBordered(Ellipse({0.5f, 0.55f}, {0.31f, 0.27f}), fur, edge, kBorder);
  Eyes(p, 0.5f, 0.12f, 0.04f);
  p.Fill(Polygon({{0.46f, 0.6f}, {0.54f, 0.6f}, {0.5f, 0.65f}}), Hex("#E86A7A"));
  for (float side : {-1.0f, 1.0f}) {
    // Both whiskers on a side start at y 0.64; one ends higher at 0.58, the other lower at 0.68.
    for (float dy : {-0.02f, 0.03f}) {
      p.Fill(Capsule({0.5f + side * 0.09f, 0.64f}, {0.5f + side * 0.3f, 0.62f + dy * 2.0f}, 0.006f), kInk);
    }
  }
}

void Bird(Painter& p) {
  p.FillBordered(Circle({0.48f, 0.55f}, 0.3f), Hex("#3FA9F5"), Hex("#17567F"), kBorder);
  p.Fill(Ellipse({0.5f, 0.68f}, {0.17f, 0.12f}), Hex("#BFE4FF"));
  // Turning about the ellipse's own centre tilts the wing without moving it; 30 degrees lowers its
  // right end.
  p.FillBordered(Turn(Ellipse({0.34f, 0.58f}, {0.16f, 0.09f}), {0.34f, 0.58f}, 30.0f), Hex("#2C86C9"), Hex("#17567F"),
                 0.015f);
  p.FillBordered(Polygon({{0.74f, 0.46f}, {0.9f, 0.52f}, {0.74f, 0.58f}}), Hex("#F7A531"), Hex("#9A5A08"), 0.015f);
  p.Fill(Circle({0.62f, 0.44f}, 0.045f), kInk);
  p.Fill(Circle({0.635f, 0.425f}, 0.015f), kWhite);
  p.Fill(Union({Capsule({0.44f, 0.26f}, {0.4f, 0.16f}, 0.02f), Capsule({0.48f, 0.26f}, {0.5f, 0.15f}, 0.02f)}),
         Hex("#17567F"));
}

void Trophy(Painter& p) {
  const Rgba gold = Hex("#FFC83D"), edge = Hex("#9A6A00");
  // The handles are rings painted before the cup, which then hides their inner sides.
  p.Fill(Outline(Ellipse({0.24f, 0.36f}, {0.1f, 0.12f}), 0.025f), edge);
  p.Fill(Outline(Ellipse({0.76f, 0.36f}, {0.1f, 0.12f}), 0.025f), edge);
  p.FillBordered(Polygon({{0.24f, 0.18f}, {0.76f, 0.18f}, {0.68f, 0.5f}, {0.56f, 0.6f}, {0.44f, 0.6f}, {0.32f, 0.5f}}),
                 gold, edge, kBorder);
  p.FillBordered(Box({0.5f, 0.68f}, {0.05f, 0.08f}), gold, edge, kBorder);
  p.FillBordered(Box({0.5f, 0.83f}, {0.2f, 0.07f}, 0.0f, 0.02f), Hex("#8A5A2B"), Hex("#4A2C12"), kBorder);
  p.Fill(Box({0.38f, 0.32f}, {0.03f, 0.1f}, 0.0f, 0.03f), Hex("#FFF1B8"));
}

}  // namespace

// The painting functions are listed, not called, so building the list draws nothing.
std::vector<Picture> RewardPictures() {
  return {{"reward_mask.png", 256, Mask}, {"reward_tie.png", 256, Tie},   {"reward_dog.png", 256, Dog},
          {"reward_cat.png", 256, Cat},   {"reward_bird.png", 256, Bird}, {"reward_trophy.png", 256, Trophy}};
}

}  // namespace icons
