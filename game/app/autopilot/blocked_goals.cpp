/*
 * Keeps a list of timed blocks that Advance counts down and drops at zero; overlapping blocks of
 * one place run out separately.
 */
#include "game/app/autopilot/blocked_goals.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace washday {
namespace {

constexpr float kSamePlace = 0.75f;  // goals this close count as the one blocked

}  // namespace

void BlockedGoals::Block(const glm::vec3& point, float seconds) { blocks_.push_back({point, seconds}); }

bool BlockedGoals::IsBlocked(const glm::vec3& point) const {
  return std::any_of(blocks_.begin(), blocks_.end(), [&](const Entry& block) {
    // Height is ignored. Offsets of 0.5 in x and z are about 0.71 apart and match; 0.6 and 0.6
    // give 0.85 and do not.
    return glm::length(glm::vec2(block.point.x - point.x, block.point.z - point.z)) < kSamePlace;
  });
}

void BlockedGoals::Advance(float seconds) {
  for (Entry& block : blocks_) block.secondsLeft -= seconds;
  std::erase_if(blocks_, [](const Entry& block) { return block.secondsLeft <= 0.0f; });
}

}  // namespace washday
