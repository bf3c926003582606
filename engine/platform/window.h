#pragma once
// The game's window with its OpenGL ES 3.0 context (SDL2), portrait 540 x 960 by
// default and resizable. Headless runs simply never open one.
#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title;
  glm::ivec2 size{540, 960};
  bool vsync = true;
};

class Window {
 public:
  // The text Open gives when there is no display to open a window on.
  static constexpr const char* kNoDisplay = "no display: run with --headless, or under xvfb-run";

  // Opens the window and makes its context current; nullptr, with the reason in error,
  // when it cannot (kNoDisplay when there is no display at all).
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Size in SDL's event coordinates, and in drawable pixels (larger on dense screens).
  glm::ivec2 size() const;
  glm::ivec2 drawableSize() const;
  // Waits for vertical sync between frames, or not.
  void SetVsync(bool vsync);
  // Shows the frame drawn into the back buffer.
  void SwapBuffers();

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
};

}  // namespace engine
