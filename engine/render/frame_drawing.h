#pragma once
// Whether this run's frames are drawn: on while the RenderSystem draws through a GPU, off
// in headless runs (tests, benchmarks, the autopilot), where components may leave out work
// only the drawing reads: the UI's draw lists, posing a drawn mesh, placing and moving particles.
namespace engine {

class FrameDrawing {
 public:
  static bool on() { return State(); }
  static void Set(bool on) { State() = on; }

 private:
  static bool& State() {
    static bool on = false;
    return on;
  }
};

// Sets whether frames are drawn for its own life, then puts back what was before; for
// tests of what is drawn without a GPU.
class ScopedFrameDrawing {
 public:
  explicit ScopedFrameDrawing(bool on) : before_(FrameDrawing::on()) { FrameDrawing::Set(on); }
  ~ScopedFrameDrawing() { FrameDrawing::Set(before_); }
  ScopedFrameDrawing(const ScopedFrameDrawing&) = delete;
  ScopedFrameDrawing& operator=(const ScopedFrameDrawing&) = delete;

 private:
  bool before_;
};

}  // namespace engine
