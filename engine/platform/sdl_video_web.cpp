#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_video.h"

namespace engine {

// The page's canvas is the display.
bool StartSdlVideo(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  error = std::string("no canvas to draw on (SDL: ") + SDL_GetError() + ")";
  Log::Info("window: " + error);
  return false;
}

}  // namespace engine
