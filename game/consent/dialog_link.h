#pragma once
// Opens the link under a click on its object's rich-text label in the browser.
#include "engine/data/component_registry.h"
#include "engine/ui/ui_pointer_handler.h"

namespace washday {

class DialogLink : public engine::Component, public engine::UiPointerHandler {
 public:
  void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace washday
