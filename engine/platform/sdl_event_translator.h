#pragma once
// Turns SDL's events into the game's pointer input and app events. The left mouse
// button or the first finger is the pointer; further fingers are ignored, and so
// are the mouse events SDL makes up from touches. Positions become drawable pixels
// with the origin at the bottom-left.
#include <SDL_events.h>

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/platform/input.h"

namespace engine {

// What the events of one pump mean for the app as a whole.
struct AppEvents {
  bool quit = false;
  bool resized = false;
  std::optional<bool> pause;  // set when the app went to the background (true) or came back (false)
};

class SdlEventTranslator {
 public:
  explicit SdlEventTranslator(Input& input) : input_(input) {}

  // The window's size in SDL's event coordinates and in drawable pixels; they differ on dense screens.
  void SetWindowSize(glm::ivec2 windowSize, glm::ivec2 drawableSize);
  // Queues pointer input for the event and notes what it means for the app in events.
  void Handle(const SDL_Event& event, AppEvents& events);

 private:
  void HandleMouseButton(const SDL_MouseButtonEvent& button);
  void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
  void HandleWindow(const SDL_WindowEvent& window, AppEvents& events);
  void UpdatePause(AppEvents& events);
  glm::vec2 FromWindow(int x, int y) const;
  glm::vec2 FromTouch(float x, float y) const;

  Input& input_;
  glm::ivec2 windowSize_{540, 960};
  glm::ivec2 drawableSize_{540, 960};
  std::optional<SDL_FingerID> finger_;  // the finger that is the pointer
  bool mouseDown_ = false;
  bool focused_ = true;
  bool minimized_ = false;
  bool background_ = false;
  bool paused_ = false;
};

}  // namespace engine
