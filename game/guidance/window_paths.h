#pragma once
// Reaching the parts of a station window by their child paths ("Item0/Btn/play").
// A part the window lacks is skipped: the windows are scene content, and a missing
// part is reported once by the scene checks rather than on every refresh.
#include <string_view>

#include "engine/core/object.h"

namespace washday {

// Shows or hides the child at path below window.
void ShowChild(engine::Object& window, std::string_view path, bool shown);

// The component T on the child at path below window, or nullptr.
template <class T>
T* ChildComponent(engine::Object& window, std::string_view path) {
  engine::Object* child = window.FindChild(path);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace washday
