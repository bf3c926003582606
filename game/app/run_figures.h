#pragma once
// Figures a run gathers frame by frame for its report: the draw calls of every drawn
// frame, and when the first frame of each scene ended (wall-clock seconds since the
// epoch, so that a script that started the process can tell how long the start took).
// A scene's first frame is the first one that ran with the scene active from its start:
// the frame that loads a scene still shows the one before.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/frame_stats.h"

namespace engine {
class RenderSystem;
class World;
}  // namespace engine

namespace washday {

class RunFigures {
 public:
  // Before the first frame.
  void Begin(const engine::World& world);
  // After every frame.
  void Observe(const engine::World& world, const engine::RenderSystem& render);
  // {"draw_calls": {"median", "max"}, "first_frame_at": {scene: seconds}}; no draw calls headless.
  nlohmann::json Json() const;

 private:
  engine::FrameStats drawCalls_;
  std::map<std::string, double> firstFrameAt_;
  std::string sceneAtFrameStart_;
};

}  // namespace washday
