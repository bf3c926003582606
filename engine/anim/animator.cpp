/*
 * Plays a controller's states on an object and blends two of them while a fade runs. Play and the
 * CrossFade calls only change which states are held in current_ and leaving_ and the fade's clock;
 * LateUpdate then moves the playheads, mixes the samples into pose_, applies it and sends the
 * events. Updates, requests and queries all pass through EnsureController first, which loads the
 * controller when its name has changed and enters the default state.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void Animator::Describe(Fields<Animator>& fields) {
  fields.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
}

void Animator::LateUpdate() {
  if (!EnsureController()) return;
  std::vector<AnimationEvent> events;
  float weight = 1.0f;
  if (leaving_.def) {
    // The fade's clock starts with the first frame that shows it, like the state it fades into.
    if (!current_.restarted()) fadeElapsed_ += world().time().deltaTime * speed;
    // With a fade of 0.4 s and 0.1 s elapsed the weight is 0.25, so the state being left still
    // counts for 0.75.
    weight = fadeSeconds_ > 0.0f ? std::min(fadeElapsed_ / fadeSeconds_, 1.0f) : 1.0f;
    Step(leaving_, 1.0f - weight, events);
    if (weight >= 1.0f) leaving_ = {};
  }
  Step(current_, weight, events);
  if (!pose_.empty()) pose_.ApplyTo(object());
  // Events go out last, so a handler that calls Play or CrossFade replaces current_ only after
  // this frame has finished with it.
  SendAnimationEvents(object(), events);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  const AnimatorControllerState* def = FindState(state, layer);
  if (!def) return;
  const bool keep = normalizedTime == kKeepTime;
  // During a fade this does not return, so even the state being faded into is entered again at 0
  // and the fade ends.
  if (keep && def == current_.def && !leaving_.def) return;
  current_ = Enter(*def, keep ? 0.0f : normalizedTime);
  leaving_ = {};
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer) {
  const AnimatorControllerState* def = FindState(state, layer);
  if (!def) return;
  // FindState succeeds only with a loaded controller, and loading enters the default state, so
  // shown.def is set here. A share of 0.25 of a 2 s clip gives a fade of 0.5 s.
  const ActiveState& shown = leaving_.def ? leaving_ : current_;
  StartFade(*def, normalizedDuration * shown.def->clip->length);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer) {
  if (const AnimatorControllerState* def = FindState(state, layer)) StartFade(*def, seconds);
}

AnimatorStateInfo Animator::GetCurrentState(int layer) {
  if (!Ready(layer)) return {};
  return InfoOf(leaving_.def ? leaving_ : current_);
}

AnimatorStateInfo Animator::GetNextState(int layer) {
  if (!Ready(layer) || !leaving_.def) return {};
  return InfoOf(current_);
}

bool Animator::IsInTransition(int layer) { return !GetNextState(layer).name.empty(); }

bool Animator::EnsureController() {
  // loadedController_ holds the last name tried, even if it failed, so a missing file is logged
  // once and not read again every frame.
  if (controller == loadedController_) return controller_ != nullptr;
  loadedController_ = controller;
  controller_ = nullptr;
  // Both states point into the old controller's states, so they must be dropped along with it.
  current_ = leaving_ = {};
  if (controller.empty()) return false;
  try {
    controller_ = LoadAnimatorController(controller);
  } catch (const LoadError& error) {
    Log::Error("animator of \"" + object().name() + "\": " + error.what());
    return false;
  }
  current_ = Enter(controller_->states[controller_->defaultState], 0.0f);
  return true;
}

bool Animator::Ready(int layer) {
  if (!EnsureController()) return false;
  if (layer == -1 || layer == 0) return true;
  Log::Warning("animator of \"" + object().name() + "\": no layer " + std::to_string(layer));
  return false;
}

const AnimatorControllerState* Animator::FindState(const std::string& state, int layer) {
  if (!Ready(layer)) return nullptr;
  const AnimatorControllerState* def = controller_->Find(state);
  if (!def) Log::Warning("animator of \"" + object().name() + "\": no state \"" + state + "\"");
  return def;
}

Animator::ActiveState Animator::Enter(const AnimatorControllerState& def, float normalizedTime) {
  ActiveState state;
  state.def = &def;
  state.speed = def.speed;
  // The time must be finite: Play turns kKeepTime into 0 before it gets here. 0.5 of a 2 s clip
  // starts at 1 s.
  state.Restart(normalizedTime * def.clip->length);
  return state;
}

AnimatorStateInfo Animator::InfoOf(const ActiveState& state) {
  const float length = state.def->clip->length;
  return {state.def->name, length > 0.0f ? state.time / length : 0.0f, length, state.def->speed, state.def->loop};
}

void Animator::StartFade(const AnimatorControllerState& def, float seconds) {
  if (&def == current_.def) return;  // already there, or already heading there
  // A fade that interrupts another starts from the state that one was heading for.
  leaving_ = seconds > 0.0f ? current_ : ActiveState{};
  // The old current_ has to be copied to leaving_ before this replaces it. With seconds at 0 or
  // below leaving_ is empty, and the change is a plain cut.
  current_ = Enter(def, 0.0f);
  fadeSeconds_ = seconds;
  fadeElapsed_ = 0.0f;
}

void Animator::Step(ActiveState& state, float weight, std::vector<AnimationEvent>& events) {
  const Playhead::Step step = state.Advance(world().time().deltaTime, speed);
  const AnimationClip& clip = *state.def->clip;
  const WrapMode wrap = state.def->wrapMode();
  // Events are collected at weight 0 too, so a state still sends them on the frame where its fade
  // begins or ends, though its clip is not sampled.
  clip.CollectEvents(step.from, step.to, step.includeFrom, wrap, events);
  if (weight > 0.0f) clip.Sample(clip.LocalTime(step.to, wrap), pose_, weight);
}

}  // namespace engine
