#pragma once
// One clip of keyed curves with its length, wrap rule and events, shared by
// every Animation and Animator that plays it (read from assets/anim/<name>.json).
#include <string>
#include <vector>

#include "engine/anim/animated_channel.h"
#include "engine/anim/curve.h"
#include "engine/data/component_registry.h"

namespace engine {

class AnimationPose;
class Object;

// What happens when playback passes the clip's end.
enum class WrapMode {
  Once,          // stops at the end, leaving the last pose
  Loop,          // starts again from the beginning
  ClampForever,  // keeps playing, holding the last pose
};

// A method called on the animated object when playback passes a time of the clip.
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
  EventArg arg;
};

struct ClipCurve {
  CurveBinding binding;
  Curve curve;
};

class AnimationClip {
 public:
  std::string name;
  float length = 0.0f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;  // in time order

  // The time within the clip that a playing time (which grows across loops) stands for.
  float LocalTime(float time, WrapMode wrap) const;
  // Adds every curve's value at a local time to the pose, with a blend weight.
  void Sample(float localTime, AnimationPose& pose, float weight) const;
  // The events passed while the playing time moved from `from` to `to` (forward only),
  // in order; `includeFrom` also takes events exactly at `from`, as when playback starts.
  void CollectEvents(float from, float to, bool includeFrom, WrapMode wrap, std::vector<AnimationEvent>& out) const;

 private:
  void CollectEventsOfCycle(float cycleStart, float from, float to, bool includeFrom,
                            std::vector<AnimationEvent>& out) const;
};

// Calls each event's method on the object (engine::CallMethod), in order.
void SendAnimationEvents(Object& object, const std::vector<AnimationEvent>& events);

}  // namespace engine
