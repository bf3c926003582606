/*
 * Holds the one shared render target, built on first use.
 */
#include "engine/render/render_target.h"

namespace engine {

RenderTarget& RenderTarget::Instance() {
  static RenderTarget target;
  return target;
}

}  // namespace engine
