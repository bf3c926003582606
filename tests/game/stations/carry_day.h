#pragma once
// One carry station laid out as the day pipeline lays one out: a box at x = 20 and a cart at
// home at the origin on a straight track of 17.6 to the box's side, its zone in front of the
// cart (+z), centred at (0, 2.1).
#include <glm/vec3.hpp>

namespace washday::test {

constexpr float kCarryTrack = 17.6f;
constexpr glm::vec3 kCarryZoneCentre{0.0f, 1.0f, 2.1f};
constexpr const char* kCarryDay = R"([
  {"prefab": "stations/DustBox", "name": "DustBox0", "position": [20, 0, 0], "rotation": [0, 270, 0],
   "components": [{"type": "DustBoxCode", "index": 0}, {"type": "DustBoxTriggerCode", "index": 0}]},
  {"prefab": "stations/Carry", "name": "Carry0", "position": [0, 0, 0],
   "components": [{"type": "CarryCode", "index": 0, "finish_dust_box_index": 0},
                  {"type": "PathFollowerCode", "pathCreator": "CarryTrack0", "finishTravelled": 17.6}]},
  {"prefab": "stations/CarryZone", "name": "CarryZone0", "position": [0, 0, 0],
   "components": [{"type": "CarryTriggerCode", "index": 0}]},
  {"name": "CarryTrack0", "position": [0, 0, 0],
   "components": [{"type": "BezierPath", "points": [[0, 0, 0], [5, 0, 0], [12, 0, 0], [17.6, 0, 0]]}]}
])";

}  // namespace washday::test
