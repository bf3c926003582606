#pragma once
// Every picture the tool draws: its file name under assets/ui, its size in pixels
// and how it is painted.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "tools/icons/painter.h"

namespace icons {

struct Picture {
  std::string name;  // file name under assets/ui
  int size;          // width and height in pixels
  std::function<void(Painter&)> paint;
};

// The icons of the screen: coin, wrench, gear, video, the power-up badge and the settings switches.
std::vector<Picture> HudIcons();
// The boost badges: wider spray, speed and a bigger tank.
std::vector<Picture> BoostIcons();
// The lap scene's reward pictures: the pieces the player wears from each lap on.
std::vector<Picture> RewardPictures();
// Every list.
std::vector<Picture> Catalogue();
// The picture painted at its size.
engine::Image Draw(const Picture& picture);

}  // namespace icons
