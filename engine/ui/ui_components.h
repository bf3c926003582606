#pragma once
// Registers the user interface's components under their scene-file names:
// "Canvas", "UiRect", "UiImage", "UiText", "Button", "Slider", "WorldText".

namespace engine {

// Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
