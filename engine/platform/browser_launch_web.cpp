#include <emscripten/emscripten.h>

#include "engine/core/log.h"
#include "engine/platform/browser_launch.h"

namespace engine {

// A new tab of the browser the game runs in; the page cannot reach back into it.
bool LaunchBrowser(const std::string& url) {
  Log::Info("open url: " + url);
  const int opened = EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener") ? 1 : 0; }, url.c_str());
  if (!opened) Log::Warning("open url: the browser did not open a tab for " + url);
  return true;
}

}  // namespace engine
