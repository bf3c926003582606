#include "engine/platform/window_system.h"

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/render/render_target.h"

namespace engine {

WindowSystem::WindowSystem(Window& window, Input& input) : window_(window), input_(input), translator_(input) {
  FollowWindowSize();
}

void WindowSystem::BeginFrame(World& world) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Each event's meaning is applied before the next, so a pause and a resume stay in order.
    AppEvents app;
    translator_.Handle(event, app);
    if (app.resized) FollowWindowSize();
    if (app.pause) world.SendApplicationPause(*app.pause);
    if (app.quit) world.RequestQuit();
  }
}

void WindowSystem::EndFrame(World& /*world*/) { window_.SwapBuffers(); }

void WindowSystem::FollowWindowSize() {
  translator_.SetWindowSize(window_.size(), window_.drawableSize());
  input_.SetScreenSize(window_.drawableSize());
  RenderTarget::Instance().SetSize(window_.drawableSize());
}

}  // namespace engine
