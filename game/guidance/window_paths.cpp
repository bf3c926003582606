/*
 * Finds a window's child and sets its active state.
 */
#include "game/guidance/window_paths.h"

namespace washday {

void ShowChild(engine::Object& window, std::string_view path, bool shown) {
  if (engine::Object* child = window.FindChild(path)) child->SetActive(shown);
}

}  // namespace washday
