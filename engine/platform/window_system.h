#pragma once
// Connects the window to the frame: at the frame's start it pumps SDL's events into
// the pointer input (queued; Input::BeginFrame applies them, so add this system
// before the one that calls it), reports closing as a quit request and going to the
// background and back as pause and resume; at the frame's end it shows the picture.
#include "engine/core/system.h"
#include "engine/platform/input.h"
#include "engine/platform/sdl_event_translator.h"
#include "engine/platform/window.h"

namespace engine {

class WindowSystem : public System {
 public:
  // Also sets the input's screen size to the window's drawable size.
  explicit WindowSystem(Window& window, Input& input = Input::Instance());

  void BeginFrame(World& world) override;
  void EndFrame(World& world) override;

 private:
  void FollowWindowSize();

  Window& window_;
  Input& input_;
  SdlEventTranslator translator_;
};

}  // namespace engine
