#pragma once
// The named states an Animator moves between, read from assets/anim/<name>.json:
//   { "defaultState": "STATE_IDLE",
//     "states": [ { "name": "STATE_IDLE", "clip": "human_idle", "speed": 1, "loop": true } ] }
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

// One state: a clip played at a speed, looping or holding its last pose.
struct AnimatorControllerState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  bool loop = false;  // defaults to whether the clip loops

  WrapMode wrapMode() const { return loop ? WrapMode::Loop : WrapMode::ClampForever; }
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerState> states;
  size_t defaultState = 0;  // index into states

  const AnimatorControllerState* Find(std::string_view stateName) const;
};

// Parses a controller file, loading the clips it names; throws LoadError naming the file and the entry.
AnimatorController ParseAnimatorController(std::string_view text, const std::string& name, const std::string& file);
// The controller of a name, read once from assets/anim/<name>.json and then shared; throws LoadError.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& name);

}  // namespace engine
