#pragma once
// The primary pointer (mouse or first touch) as the game reads it each frame,
// fed by the window backend or injected by tests and the autopilot.
#include <deque>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

namespace engine {

class Input {
 public:
  static Input& Instance();

  // Reading, valid for the whole frame. Positions are in pixels, origin bottom-left.
  bool GetPointerDown() const { return down_; }  // pressed this frame
  bool GetPointer() const { return held_; }      // held (including the frame it went down)
  bool GetPointerUp() const { return up_; }      // released this frame
  glm::vec2 pointerPosition() const { return position_; }
  glm::ivec2 screenSize() const { return screenSize_; }
  // Set by the user interface when the pointer went down on one of its elements,
  // so the world does not also treat that press as a touch.
  bool pointerOverUi() const { return overUi_; }
  void SetPointerOverUi(bool over) { overUi_ = over; }

  // Feeding. Events queue up and are applied one transition per frame at BeginFrame,
  // so a press and release within one frame are both seen.
  void QueuePointer(bool pressed, glm::vec2 position);
  void QueueMove(glm::vec2 position);
  void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
  void BeginFrame();
  void Reset();

 private:
  struct Event {
    bool transition;  // press or release; otherwise a move
    bool pressed;
    glm::vec2 position;
  };
  std::deque<Event> queue_;
  bool down_ = false, held_ = false, up_ = false, overUi_ = false;
  glm::vec2 position_{0.0f};
  glm::ivec2 screenSize_{540, 960};
};

}  // namespace engine
