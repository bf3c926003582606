// The boost badges: a rounded tile in the boost's colour with a white sign on it, for
// the boost window and the cells of the boosts in use. Wider spray is a nozzle with a
// broad fan of water, speed a running shoe with speed lines, the tank
// boosts a tank half full of mud, the second with a plus.
#include "tools/icons/catalogue.h"

namespace icons {
namespace {

const Rgba kWhite = Hex("#FFFFFF");

void Tile(Painter& p, const char* fill, const char* border) {
  p.FillBordered(Box({0.5f, 0.5f}, {0.42f, 0.42f}, 0.0f, 0.12f), Hex(fill), Hex(border), 0.035f);
}

void Range(Painter& p) {
  Tile(p, "#E8453C", "#8E1F19");
  p.Fill(Box({0.26f, 0.72f}, {0.06f, 0.14f}, 35.0f, 0.03f), kWhite);  // the grip
  p.Fill(Capsule({0.3f, 0.66f}, {0.4f, 0.56f}, 0.04f), kWhite);       // the lance
  // The broad fan of water, with gaps between its jets.
  const Shape fan =
      Polygon({{0.42f, 0.54f}, {0.5f, 0.16f}, {0.66f, 0.14f}, {0.8f, 0.22f}, {0.86f, 0.34f}, {0.86f, 0.48f}});
  const Shape gaps =
      Union({Capsule({0.46f, 0.5f}, {0.68f, 0.12f}, 0.018f), Capsule({0.46f, 0.5f}, {0.9f, 0.3f}, 0.018f)});
  p.Fill(Cut(fan, gaps), kWhite);
}

void Speed(Painter& p) {
  Tile(p, "#FF8A3D", "#A34A0E");
  const Shape shoe =
      Union({Box({0.6f, 0.58f}, {0.22f, 0.1f}, 0.0f, 0.08f), Box({0.5f, 0.42f}, {0.1f, 0.14f}, 0.0f, 0.05f)});
  p.Fill(shoe, kWhite);
  p.Fill(Box({0.6f, 0.7f}, {0.24f, 0.035f}, 0.0f, 0.03f), kWhite);  // the sole
  for (float y : {0.36f, 0.5f, 0.64f}) p.Fill(Capsule({0.14f, y}, {0.3f, y}, 0.03f), kWhite);
}

// A tank half full of mud; the second tank boost adds a plus.
void Tank(Painter& p) {
  p.Fill(Box({0.46f, 0.56f}, {0.17f, 0.24f}, 0.0f, 0.07f), kWhite);
  p.Fill(Box({0.46f, 0.29f}, {0.07f, 0.04f}, 0.0f, 0.02f), kWhite);  // the lid
  p.Fill(Box({0.46f, 0.62f}, {0.12f, 0.12f}, 0.0f, 0.04f), Hex("#7A5230"));
}

void Capacity(Painter& p) {
  Tile(p, "#FFC83D", "#B07A00");
  Tank(p);
}

void Capacity2(Painter& p) {
  Tile(p, "#3DBE6B", "#1D6B3A");
  Tank(p);
  const Shape plus = Union({Box({0.75f, 0.32f}, {0.1f, 0.03f}), Box({0.75f, 0.32f}, {0.03f, 0.1f})});
  p.FillBordered(plus, kWhite, Hex("#1D6B3A"), 0.025f);
}

}  // namespace

std::vector<Picture> BoostIcons() {
  return {{"icon_boost_range.png", 128, Range},
          {"icon_boost_speed.png", 128, Speed},
          {"icon_boost_capacity.png", 128, Capacity},
          {"icon_boost_capacity2.png", 128, Capacity2}};
}

}  // namespace icons
