#pragma once
// Lays out every enabled canvas over the screen and lists what it draws.
#include <vector>

#include "engine/ui/ui_graphic.h"

namespace engine {

// Places every active UI element of the enabled canvases (parents first) and returns
// their enabled graphics in drawing order: canvases by sort order, within one a parent
// before its children and a child before its later siblings; the last is on top.
// A canvas below another canvas is its own root, laid out over the whole screen.
std::vector<UiGraphic*> LayOutCanvases(glm::vec2 screenSize);

}  // namespace engine
