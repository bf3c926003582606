/*
 * Ties each scene-file name to its component type in the shared registry.
 */
#include "engine/ui/ui_components.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/world_text.h"

namespace engine {

void RegisterUiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // Canvas is registered first and stands for the whole set: once it is found, nothing is
  // registered again.
  if (registry.Find("Canvas")) return;
  registry.Register<Canvas>("Canvas");
  registry.Register<UiRect>("UiRect");
  registry.Register<UiImage>("UiImage");
  registry.Register<UiText>("UiText");
  registry.Register<Button>("Button");
  registry.Register<Slider>("Slider");
  registry.Register<WorldText>("WorldText");
}

}  // namespace engine
