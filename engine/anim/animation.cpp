/*
 * Play marks one state as playing and wakes LateUpdate, which advances the playing states each
 * frame, samples them into a shared pose, writes the pose to the objects and then sends the events
 * passed. States are created from the clip names on demand, when GetState is called. Once nothing
 * plays and no pose is left to write, LateUpdate goes dormant until the next Play.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/clip_reader.h"
#include "engine/core/log.h"

namespace engine {

void Animation::Describe(Fields<Animation>& fields) {
  fields.Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Method("Play", static_cast<void (Animation::*)(const std::string&)>(&Animation::Play))
      .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

void Animation::OnEnable() {
  if (playAutomatically) Play();
}

void Animation::LateUpdate() {
  // Events wait here until the loop is over and the pose is written, so a called method sees the
  // objects in their new pose and can call Play or Stop without changing the states in the middle
  // of the loop.
  std::vector<AnimationEvent> events;
  for (AnimationState& state : states_) {
    if (!state.playing_) continue;
    const Playhead::Step step = state.Advance(world().time().deltaTime);
    // A clip played once ends on the frame it reaches its end, showing its last pose.
    const bool ends = state.wrapMode == WrapMode::Once && (step.to >= state.length() || step.to < 0.0f);
    // With a length of 1, a step from 0.95 to 1.05 is held to 1: the last pose is sampled exactly
    // and an event at 1 is still collected. A step that lands below 0 is held to 0.
    const float time = ends ? std::clamp(step.to, 0.0f, state.length()) : step.to;
    state.clip().CollectEvents(step.from, time, step.includeFrom, state.wrapMode, events);
    SampleState(state, time);
    if (ends) Rewind(state);
  }
  if (!pose_.empty()) pose_.ApplyTo(object());
  SendAnimationEvents(object(), events);
  // Idle with no pose to hold, it has nothing to do each frame until a clip plays: a day's
  // thousand dirt patches each carry one for their zoom-out.
  world().SetCallbacksDormant(*this, kCallLateUpdate, !isPlaying() && pose_.empty());
}

void Animation::Play() {
  if (!clip.empty()) {
    Play(clip);
  } else if (!clips.empty()) {
    Play(clips.front());
  }
}

void Animation::Play(const std::string& name) {
  AnimationState* state = GetState(name);
  // Returns before touching the other states, so an unknown or broken name does not interrupt the
  // clip that is playing.
  if (!state) {
    Log::Warning("animation of \"" + object().name() + "\": no clip \"" + name + "\"");
    return;
  }
  for (AnimationState& other : states_) {
    if (&other != state && other.playing_) Rewind(other);
  }
  state->playing_ = true;
  // LateUpdate may have gone dormant; without waking it the state would be marked as playing but
  // not move on.
  world().SetCallbacksDormant(*this, kCallLateUpdate, false);
}

void Animation::Stop() {
  for (AnimationState& state : states_) Rewind(state);
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* state = GetState(name)) Rewind(*state);
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& state) { return state.playing_; });
}

bool Animation::IsPlaying(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [name](const AnimationState& state) { return state.playing_ && state.name() == name; });
}

AnimationState* Animation::GetState(std::string_view name) {
  LoadNewClips();
  return FindState(name);
}

void Animation::Sample() {
  for (AnimationState& state : states_) {
    if (state.playing_) SampleState(state, state.time);
  }
  // ApplyTo also empties the pose, so these values are not blended into the next LateUpdate.
  if (!pose_.empty()) pose_.ApplyTo(object());
}

void Animation::LoadNewClips() {
  // Looked up on every Play and GetState: the common case, nothing new, costs no copy.
  const bool clipListed = clip.empty() || std::find(clips.begin(), clips.end(), clip) != clips.end();
  // loadedNames_ holds the clips in order, then the default clip if the list lacks it: clips {a,
  // b} with clip c gives {a, b, c}. The size test must come first, as it keeps std::equal within
  // loadedNames_ and back() off an empty vector.
  if (loadedNames_.size() == clips.size() + (clipListed ? 0 : 1) &&
      std::equal(clips.begin(), clips.end(), loadedNames_.begin()) && (clipListed || loadedNames_.back() == clip)) {
    return;
  }
  std::vector<std::string> wanted = clips;
  if (!clipListed) wanted.push_back(clip);
  for (const std::string& name : wanted) {
    // Names tried before stay as they are: loaded, or logged once as broken.
    if (FindState(name) || std::find(loadedNames_.begin(), loadedNames_.end(), name) != loadedNames_.end()) continue;
    try {
      states_.emplace_back(name, LoadClip(name));
    } catch (const LoadError& error) {
      Log::Error("animation of \"" + object().name() + "\": " + error.what());
    }
  }
  // Names that failed to load are recorded too, which keeps them from being read and logged again
  // on the next call. States of names since removed from the list stay.
  loadedNames_ = std::move(wanted);
}

AnimationState* Animation::FindState(std::string_view name) {
  for (AnimationState& state : states_) {
    if (state.name() == name) return &state;
  }
  return nullptr;
}

void Animation::SampleState(AnimationState& state, float time) {
  // The playing time keeps growing across loops, so it is folded into the clip before the curves
  // are read.
  state.clip().Sample(state.clip().LocalTime(time, state.wrapMode), pose_, 1.0f);
}

void Animation::Rewind(AnimationState& state) {
  state.playing_ = false;
  state.Restart(0.0f);
}

}  // namespace engine
