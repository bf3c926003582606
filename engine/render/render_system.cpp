#include "engine/render/render_system.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/gpu_renderer.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/warm_up_frames.h"

namespace engine {
namespace {

constexpr long kReleaseEveryFrames = 300;  // frees GPU copies of dropped meshes and images now and then

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() { ReleaseGpu(); }

bool RenderSystem::UseGpu(std::string& error) {
  try {
    gpu_ = std::make_unique<GpuRenderer>();
    FrameDrawing::Set(true);
    return true;
  } catch (const std::runtime_error& e) {
    error = std::string("renderer: ") + e.what();
    Log::Error(error);
    return false;
  }
}

void RenderSystem::ReleaseGpu() {
  if (gpu_) FrameDrawing::Set(false);
  gpu_.reset();
}

void RenderSystem::Render(World& world) {
  if (!gpu_) return;
  DrawWarmUp(world);
  const RenderFrame frame = CollectRenderFrame(settings_, RenderTarget::Instance().size(), overlay_, worldOverlay_);
  stats_ = gpu_->Draw(frame, capture_);
  lastFrameKept_ = capture_;
}

// Each warm-up frame once is enough: the GL keeps what it built. Drawn before the frame's
// own clear, so nothing of it is ever seen.
void RenderSystem::DrawWarmUp(const World& world) {
  if (!warmUp_) warmUp_ = std::make_unique<WarmUpFrames>(settings_);
  const std::optional<size_t> next = warmUpSchedule_.Next(world.scenes(), warmUp_->frames().size());
  if (next) gpu_->Draw(warmUp_->frames()[*next], false);
}

void RenderSystem::EndFrame(World& world) {
  if (gpu_ && world.time().frameCount % kReleaseEveryFrames == 0) gpu_->ReleaseUnused();
}

Image RenderSystem::ReadPixels() const {
  if (gpu_ && lastFrameKept_) return gpu_->ReadPixels();
  Log::Warning(gpu_ ? "render: no frame to read: none was drawn with frame capture on"
                    : "render: no frame to read when running headless");
  return {};
}

void RenderSystem::WaitForGpu() const {
  if (gpu_) gpu_->Finish();
}

}  // namespace engine
