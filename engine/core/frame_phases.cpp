/*
 * Gives each frame phase its fixed name for reports.
 */
#include "engine/core/frame_phases.h"

namespace engine {

const char* FramePhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input:
      return "input";
    case FramePhase::Physics:
      return "physics";
    case FramePhase::Update:
      return "update";
    case FramePhase::LateUpdate:
      return "late_update";
    case FramePhase::Render:
      return "render";
    case FramePhase::Cleanup:
      return "cleanup";
    case FramePhase::EndFrame:
      return "end_frame";
  }
  // Reached only by a value that is no enumerator, such as 7 cast to FramePhase.
  return "";
}

}  // namespace engine
