/*
 * Turns playing times into curve values and events without storing any playback state, so several
 * players can share one clip. Sample expects a time already folded by LocalTime, while
 * CollectEvents needs the unfolded times to tell which cycles a step crossed.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_pose.h"

namespace engine {

float AnimationClip::LocalTime(float time, WrapMode wrap) const {
  // Rounding down also wraps negative times: with length 2, a time of 5 gives 1 and -0.5 gives
  // 1.5.
  if (wrap == WrapMode::Loop && length > 0.0f) return time - std::floor(time / length) * length;
  return std::clamp(time, 0.0f, length);
}

void AnimationClip::Sample(float localTime, AnimationPose& pose, float weight) const {
  for (const ClipCurve& curve : curves) pose.Add(curve.binding, curve.curve.Evaluate(localTime), weight);
}

void AnimationClip::CollectEvents(float from, float to, bool includeFrom, WrapMode wrap,
                                  std::vector<AnimationEvent>& out) const {
  if (events.empty() || to < from) return;
  if (wrap != WrapMode::Loop || length <= 0.0f) {
    CollectEventsOfCycle(0.0f, from, to, includeFrom, out);
    return;
  }
  // An event at the very end of a cycle lies in the cycle before the one `from` is in.
  const auto first = static_cast<long>(std::floor(from / length)) - 1;
  // With length 2, a step from 1.5 to 2.5 checks cycles -1 to 1: an event at 1.8 is found in cycle
  // 0 and one at 0.3 in cycle 1, as 2.3.
  const auto last = static_cast<long>(std::floor(to / length));
  for (long cycle = first; cycle <= last; ++cycle) {
    CollectEventsOfCycle(static_cast<float>(cycle) * length, from, to, includeFrom, out);
  }
}

void AnimationClip::CollectEventsOfCycle(float cycleStart, float from, float to, bool includeFrom,
                                         std::vector<AnimationEvent>& out) const {
  for (const AnimationEvent& event : events) {
    const float at = cycleStart + event.time;
    // The start is normally left out and the end included, so an event exactly where two steps
    // meet is sent once, by the earlier step.
    const bool afterFrom = includeFrom ? at >= from : at > from;
    if (afterFrom && at <= to) out.push_back(event);
  }
}

void SendAnimationEvents(Object& object, const std::vector<AnimationEvent>& events) {
  for (const AnimationEvent& event : events) CallMethod(object, event.method, event.arg);
}

}  // namespace engine
