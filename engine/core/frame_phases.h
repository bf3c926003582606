#pragma once
// Where the time of one frame went, phase by phase in the frame order, so that every
// run's figures show what costs what.
#include <array>
#include <cstddef>

namespace engine {

enum class FramePhase {
  Input,       // the systems' frame start: devices, the pointer's routing
  Physics,     // the fixed steps with their callbacks, the simulation and the triggers
  Update,      // first frames, Update, delayed calls and routines
  LateUpdate,  // LateUpdate
  Render,      // the systems' rendering
  Cleanup,     // destruction and scene loads
  EndFrame,    // the systems' frame end: the store's commit, the window's present
};
inline constexpr size_t kFramePhaseCount = 7;

// The phase's name in reports: "input", "physics", "update", "late_update", "render", "cleanup", "end_frame".
const char* FramePhaseName(FramePhase phase);

// Milliseconds of wall time each phase of one frame took.
using FramePhaseTimes = std::array<double, kFramePhaseCount>;

}  // namespace engine
