#pragma once
// Moves its object between the named states of a controller file: plays a state
// from a normalised time, cross-fades between two, or holds one still. Sampled in
// LateUpdate, so requests from any Update, routine or delayed call show the same frame.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_pose.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/playhead.h"
#include "engine/data/component_registry.h"

namespace engine {

// What an animator reports about a state.
struct AnimatorStateInfo {
  std::string name;             // empty when there is no such state
  float normalizedTime = 0.0f;  // playing time ÷ length; past 1 the integer part counts the passes
  float length = 0.0f;          // seconds of the clip
  float speed = 1.0f;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
 public:
  // For Play: keep the time of a state that is already current.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  std::string controller;  // assets/anim/<controller>.json
  float speed = 1.0f;      // multiplies every state's speed and fade; 0 holds the pose where it stands

  static void Describe(Fields<Animator>& fields);

  void LateUpdate() override;

  // Plays a state from a normalised time (0 its start, 0.5 its middle), ending any fade.
  // With kKeepTime, a state that is already current goes on and another starts at 0.
  // There is one layer: layer is -1 or 0.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
  // Blends from the current state into another, which starts at 0, over a share of the
  // current state's length (0.3 ÷ length lasts 0.3 s). Values blend linearly by weight.
  void CrossFade(const std::string& state, float normalizedDuration, int layer = -1);
  // The same, with the fade's length in seconds.
  void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1);

  // The state playing, or during a fade the one being left.
  AnimatorStateInfo GetCurrentState(int layer = 0);
  // During a fade, the state being faded into; otherwise an info with an empty name.
  AnimatorStateInfo GetNextState(int layer = 0);
  bool IsInTransition(int layer = 0);

 private:
  struct ActiveState : Playhead {
    const AnimatorControllerState* def = nullptr;
  };

  bool EnsureController();
  // Whether the controller is loaded and the layer exists (logged when not).
  bool Ready(int layer);
  const AnimatorControllerState* FindState(const std::string& state, int layer);
  static ActiveState Enter(const AnimatorControllerState& def, float normalizedTime);
  static AnimatorStateInfo InfoOf(const ActiveState& state);
  void StartFade(const AnimatorControllerState& def, float seconds);
  void Step(ActiveState& state, float weight, std::vector<AnimationEvent>& events);

  std::shared_ptr<const AnimatorController> controller_;
  std::string loadedController_;
  ActiveState current_;  // the state playing; during a fade, the one faded into
  ActiveState leaving_;  // during a fade, the state faded out of; def is null otherwise
  float fadeSeconds_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  AnimationPose pose_;
};

}  // namespace engine
