/*
 * Ties SDL's video subsystem, a window and its GL context to the life of one Window object. Open
 * acquires them in that order, and a failure on the way gives back what was already acquired and
 * returns nullptr. Once the object exists, its destructor does the releasing, in reverse order.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_video.h"

namespace engine {
namespace {

// Must run before SDL_CreateWindow: SDL chooses the window's pixel format from these attributes,
// and the context takes its profile and version from them.
void RequestEs3Context() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Fails the opening: logs SDL's own words and closes the video subsystem again.
std::unique_ptr<Window> Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  // SDL's message is read before the subsystem is closed, since later SDL calls may replace it.
  Log::Info(std::string("window: ") + error + " (SDL: " + SDL_GetError() + ")");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (!StartSdlVideo(error)) return nullptr;
  // Lets the click that gives the window focus also arrive as a mouse event, instead of being
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  RequestEs3Context();
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                       options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return Fail(error, "could not open the window");
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    SDL_DestroyWindow(window);
    return Fail(error, "could not create an OpenGL ES 3.0 context");
  }
  // The constructor is private, so std::make_unique could not call it. From here on the destructor
  // owns both handles.
  std::unique_ptr<Window> opened(new Window(window, context));
  // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
  // this one.
  opened->SetVsync(options.vsync);
  return opened;
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::SetVsync(bool vsync) {
  // Some displays (Xvfb) cannot sync at all; that matters only when syncing was asked for.
  if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync)
    Log::Info(std::string("window: no vsync: ") + SDL_GetError());
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
