/*
 * Joins the picture lists in a fixed order, screen icons first, and paints any one picture on a
 * fresh painter of its own size.
 */
#include "tools/icons/catalogue.h"

namespace icons {

std::vector<Picture> Catalogue() {
  std::vector<Picture> all = HudIcons();
  for (Picture& picture : BoostIcons()) all.push_back(std::move(picture));
  for (Picture& picture : RewardPictures()) all.push_back(std::move(picture));
  return all;
}

engine::Image Draw(const Picture& picture) {
  Painter painter(picture.size);
  picture.paint(painter);
  return painter.ToImage();
}

}  // namespace icons
