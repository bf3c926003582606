/*
 * Sorts SDL events into pointer input queued on input_ and app events noted in the caller's
 * AppEvents. Mouse and touch share one pointer: mouse events are dropped while finger_ is set, and
 * a new finger is dropped while mouseDown_ holds. Focus, minimising and background are kept as
 * separate flags, which UpdatePause folds into one pause state.
 */
#include "engine/platform/sdl_event_translator.h"

#include <glm/common.hpp>

namespace engine {

void SdlEventTranslator::SetWindowSize(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // At least 1 each way, since FromWindow divides by the window size.
  windowSize_ = glm::max(windowSize, glm::ivec2(1));
  drawableSize_ = glm::max(drawableSize, glm::ivec2(1));
}

void SdlEventTranslator::Handle(const SDL_Event& event, AppEvents& events) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_)
        input_.QueueMove(FromWindow(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, event.type);
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window, events);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = event.type == SDL_APP_WILLENTERBACKGROUND;
      UpdatePause(events);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      events.quit = true;
      break;
    default:
      break;
  }
}

void SdlEventTranslator::HandleMouseButton(const SDL_MouseButtonEvent& button) {
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || finger_) return;
  const bool pressed = button.type == SDL_MOUSEBUTTONDOWN;
  // Drops repeats, and also the release of a press that was ignored because a finger was down.
  if (pressed == mouseDown_) return;
  mouseDown_ = pressed;
  input_.QueuePointer(pressed, FromWindow(button.x, button.y));
}

void SdlEventTranslator::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
  const glm::vec2 position = FromTouch(finger.x, finger.y);
  if (type == SDL_FINGERDOWN) {
    if (finger_ || mouseDown_) return;
    finger_ = finger.fingerId;
    input_.QueuePointer(true, position);
    return;
  }
  // An empty finger_ equals no id, so the moves and the lift of a finger whose press was refused
  // end here too.
  if (finger_ != finger.fingerId) return;
  if (type == SDL_FINGERMOTION) {
    input_.QueueMove(position);
    return;
  }
  finger_.reset();
  input_.QueuePointer(false, position);
}

void SdlEventTranslator::HandleWindow(const SDL_WindowEvent& window, AppEvents& events) {
  switch (window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      events.resized = true;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      events.quit = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      minimized_ = false;
      break;
    default:
      return;
  }
  UpdatePause(events);
}

void SdlEventTranslator::UpdatePause(AppEvents& events) {
  const bool paused = !focused_ || minimized_ || background_;
  // Only changes are reported: minimising that also loses the focus pauses once, and restoring
  // does not resume until the focus is back.
  if (paused == paused_) return;
  paused_ = paused;
  events.pause = paused;
}

glm::vec2 SdlEventTranslator::FromWindow(int x, int y) const {
  const glm::vec2 scale = glm::vec2(drawableSize_) / glm::vec2(windowSize_);
  // SDL's y grows downwards, so it is taken from the height: with a 540 x 960 window on 1080 x
  // 1920 pixels, (100, 200) becomes (200, 1520).
  return {static_cast<float>(x) * scale.x, static_cast<float>(drawableSize_.y) - static_cast<float>(y) * scale.y};
}

glm::vec2 SdlEventTranslator::FromTouch(float x, float y) const {
  // Touches come as fractions of the window measured from the top, so the window size is not
  // needed: y 0.25 on 1920 pixels gives 1440.
  return {x * static_cast<float>(drawableSize_.x), (1.0f - y) * static_cast<float>(drawableSize_.y)};
}

}  // namespace engine
