#include "engine/platform/sdl_video.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool DisplayNamed() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

}  // namespace

// Starts SDL's video on the display that is named, so that SDL never settles for its
// off-screen driver. A busy X server may refuse a connection for a moment (Xvfb under
// load answers "resource temporarily unavailable"), so a refusal is tried again.
bool StartSdlVideo(std::string& error) {
  error = Window::kNoDisplay;
  if (!DisplayNamed()) {
    Log::Info("window: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
  }
  constexpr int kAttempts = 5;
  if (!Set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, Set("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (attempt < kAttempts) SDL_Delay(100);
  }
  Log::Info(std::string("window: ") + error + " (SDL: " + SDL_GetError() + ")");
  return false;
}

}  // namespace engine
