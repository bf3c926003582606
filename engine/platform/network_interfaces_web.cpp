#include <emscripten/emscripten.h>

#include "engine/platform/network_interfaces.h"

namespace engine {

// What the browser believes of its connection.
bool AnyUsableInterface() {
  return EM_ASM_INT({ return (typeof navigator == "undefined" || navigator.onLine) ? 1 : 0; }) != 0;
}

}  // namespace engine
