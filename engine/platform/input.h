#pragma once
// The primary pointer (mouse or first touch) as the game reads it each frame,
// fed by the window backend or injected by tests and the autopilot. The user
// interface reads the pointer as it is; the world (everything outside the user
// interface) reads its own view of it, which a modal overlay can take away.
#include <cstdint>
#include <deque>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/platform/pointer_capture.h"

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

  // The pointer as the world reads it: the same as above while nothing captures it.
  bool GetWorldPointerDown() const { return world_.down; }
  bool GetWorldPointer() const { return world_.held; }
  bool GetWorldPointerUp() const { return world_.up; }

  // Takes the pointer from the world for a modal overlay until the capture is released.
  // From the next frame on, a finger the world held reads as lifted, and no press, hold or
  // release reaches it; a finger still down when the last capture ends stays unseen until
  // it is pressed anew. A capture taken and released between two frames still ends the
  // world's finger. The user interface keeps reading the pointer as it is.
  [[nodiscard]] PointerCapture CapturePointer();
  // Whether a capture holds the pointer this frame.
  bool pointerCaptured() const { return captured_; }

  // Feeding. Events queue up and are applied one transition per frame at BeginFrame,
  // so a press and release within one frame are both seen.
  void QueuePointer(bool pressed, glm::vec2 position);
  void QueueMove(glm::vec2 position);
  void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
  void BeginFrame();
  // Forgets every reading, queued event and capture; captures still held elsewhere release nothing.
  void Reset();

 private:
  friend class PointerCapture;
  struct Event {
    bool transition;  // press or release; otherwise a move
    bool pressed;
    glm::vec2 position;
  };
  struct Reading {
    bool down = false, held = false, up = false;
  };

  void ApplyQueue();
  void UpdateWorldPointer();
  void ReleaseCapture(std::uint64_t id);

  std::deque<Event> queue_;
  bool down_ = false, held_ = false, up_ = false, overUi_ = false;
  glm::vec2 position_{0.0f};
  glm::ivec2 screenSize_{540, 960};
  Reading world_;
  std::vector<std::uint64_t> captures_;  // the ids of the captures held
  std::uint64_t nextCapture_ = 1;        // kept across Reset, so a stale capture never releases a new one
  bool captureTaken_ = false;            // a capture was taken since the frame began
  bool captured_ = false;
};

}  // namespace engine
