/*
 * Collects draw calls and the first full frame of each scene, relying on Begin before the first
 * frame and Observe after each one.
 */
#include "game/app/run_figures.h"

#include <chrono>
#include <utility>

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace washday {

void RunFigures::Begin(const engine::World& world) { sceneAtFrameStart_ = world.scenes().activeSceneName(); }

void RunFigures::Observe(const engine::World& world, const engine::RenderSystem& render) {
  if (render.hasGpu()) drawCalls_.Add(render.stats().drawCalls);
  const std::string& scene = world.scenes().activeSceneName();
  // The exchange stores the scene for the next frame while comparing the old one: a frame that
  // goes from A to B is skipped, and the next one counts for B.
  const bool ranThroughout = scene == std::exchange(sceneAtFrameStart_, scene);
  if (!ranThroughout || firstFrameAt_.contains(scene)) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  firstFrameAt_[scene] = std::chrono::duration<double>(now).count();
}

nlohmann::json RunFigures::Json() const {
  nlohmann::json figures = {{"first_frame_at", firstFrameAt_}};
  if (drawCalls_.count() > 0) figures["draw_calls"] = {{"median", drawCalls_.Median()}, {"max", drawCalls_.Max()}};
  return figures;
}

}  // namespace washday
