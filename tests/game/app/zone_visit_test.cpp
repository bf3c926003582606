// Walking into a station's zone: a washer that stands in a zone that does not react
// steps out past the reach of the zone's corners before it walks in again, so that
// the trigger sees it leave and enter.
#include "game/app/autopilot/zone_visit.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/app/autopilot/blocked_goals.h"

namespace washday::test {
namespace {

constexpr float kRadius = 1.5f;  // a square trigger 3 wide
constexpr float kFrame = 1.0f / 30.0f;
const glm::vec3 kCentre{2.0f, 0.0f, 3.0f};

// Where the visit sends a washer that stood at `at` for the seconds given.
glm::vec3 GoalAfter(ZoneVisit& visit, const glm::vec3& at, float seconds, const BlockedGoals& blocked) {
  glm::vec3 goal = kCentre;
  for (float t = 0.0f; t < seconds; t += kFrame) goal = visit.Goal(kCentre, at, kRadius, kFrame, blocked);
  return goal;
}

TEST(ZoneVisit, WalksToTheCentreUntilTheZoneFailsToReact) {
  ZoneVisit visit;
  const BlockedGoals blocked;
  EXPECT_EQ(GoalAfter(visit, kCentre + glm::vec3(5.0f, 0.0f, 0.0f), 3.0f, blocked), kCentre) << "still outside";
  EXPECT_EQ(GoalAfter(visit, kCentre + glm::vec3(1.0f, 0.0f, 0.0f), 1.0f, blocked), kCentre) << "inside a moment";
}

TEST(ZoneVisit, StepsOutPastTheCornersOfTheZoneBeforeComingBack) {
  ZoneVisit visit;
  const BlockedGoals blocked;
  const glm::vec3 inside = kCentre + glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 exit = GoalAfter(visit, inside, 2.5f, blocked);
  EXPECT_GT(glm::length(exit - kCentre), kRadius * 1.4142f + 0.5f) << "beyond the corner's reach";
  // At the corner of the square the washer's body still touches the trigger: it walks on.
  const glm::vec3 corner = kCentre + glm::vec3(1.0f, 0.0f, 1.0f) * (kRadius + 0.3f);
  EXPECT_NE(visit.Goal(kCentre, corner, kRadius, kFrame, blocked), kCentre);
  // Once surely out it walks in again.
  EXPECT_EQ(visit.Goal(kCentre, exit, kRadius, kFrame, blocked), kCentre);
}

TEST(ZoneVisit, StepsOutAnotherWayWhenTheStraightWayIsBlocked) {
  ZoneVisit visit;
  BlockedGoals blocked;
  const glm::vec3 inside = kCentre + glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 straight = GoalAfter(visit, inside, 2.5f, blocked);
  blocked.Block(straight, 30.0f);
  ZoneVisit again;
  const glm::vec3 other = GoalAfter(again, inside, 2.5f, blocked);
  EXPECT_GT(glm::length(other - straight), 1.0f);
  EXPECT_NEAR(glm::length(other - kCentre), glm::length(straight - kCentre), 1e-3f);
}

}  // namespace
}  // namespace washday::test
