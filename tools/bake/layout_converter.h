#pragma once
// Turns a baker's records (the rest poses of its dummy boxes) into day-layout
// records (the pose of a patch and the scale of its "mesh" child):
// - the patch root stands where the dummy's underside rested, so it sits on the ground;
// - a flat box lies the same on either face, so one that came to rest upside
//   down is turned over and the patch's face looks up;
// - the mesh, a shape about one unit across, is scaled to the dummy's width.
#include <span>
#include <vector>

#include "game/cleaning/day_layout_file.h"
#include "game/cleaning/pose_record.h"

namespace bake {

class LayoutConverter {
 public:
  static washday::DayLayoutRecord Convert(const washday::PoseRecord& dummy);
  static std::vector<washday::DayLayoutRecord> Convert(std::span<const washday::PoseRecord> dummies);
};

}  // namespace bake
