#pragma once
// The renderer as a runtime system: each frame, after LateUpdate, it draws every
// enabled camera (lowest depth first) with the world labels inside its scene, and
// then the user interface's overlay. The frames of a wait before a load (after a scene is
// asked for ahead) also draw the warm-up frames, one each, unseen, so that the first busy
// frames of that scene do not build the GL's code. Until
// UseGpu succeeds it runs headless: cameras and renderers work, nothing is drawn, and
// FrameDrawing tells components so.
#include <memory>
#include <string>

#include "engine/core/system.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/image.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/render/warm_up_schedule.h"
#include "engine/render/world_draw_list.h"

namespace engine {

class GpuRenderer;
class WarmUpFrames;

class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // Starts drawing through the OpenGL ES 3 context current on this thread (the window's).
  // False, with the reason in error, when the shaders or buffers cannot be built.
  bool UseGpu(std::string& error);
  // Frees every GPU resource; call while the context still exists, before closing the window.
  void ReleaseGpu();
  bool hasGpu() const { return gpu_ != nullptr; }

  // The screen-space triangles drawn over the scene each frame; nullptr for none.
  // The list must outlive its use; its contents are read during Render.
  void SetOverlay(const DrawList2D* overlay) { overlay_ = overlay; }
  // The world-space triangles drawn inside the scene through every camera; nullptr for none.
  // Like the overlay, it must outlive its use and is read during Render.
  void SetWorldOverlay(const WorldDrawList* worldOverlay) { worldOverlay_ = worldOverlay; }
  RenderSettings& settings() { return settings_; }
  // Whether frames stay readable by ReadPixels after the window has shown them (on by
  // default). Keeping them costs a copy per frame: about 4 ms at 540 x 960 on the
  // software renderer, next to nothing on a GPU; runs that take no screenshot may save it.
  void SetFrameCapture(bool capture) { capture_ = capture; }

  void Render(World& world) override;
  void EndFrame(World& world) override;

  // What the last frame cost (all zero when headless).
  const RenderStats& stats() const { return stats_; }
  // The last frame's pixels, top row first; an empty image (and a log line) when headless
  // or when that frame was drawn without frame capture.
  Image ReadPixels() const;
  // Returns once the GPU has finished every frame handed to it (for timing).
  void WaitForGpu() const;

 private:
  void DrawWarmUp(const World& world);

  std::unique_ptr<GpuRenderer> gpu_;
  std::unique_ptr<WarmUpFrames> warmUp_;  // made at the first frame drawn, with the settings of then
  WarmUpSchedule warmUpSchedule_;
  const DrawList2D* overlay_ = nullptr;
  const WorldDrawList* worldOverlay_ = nullptr;
  RenderSettings settings_;
  RenderStats stats_;
  bool capture_ = true;
  bool lastFrameKept_ = false;
};

}  // namespace engine
