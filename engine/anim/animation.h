#pragma once
// Plays named clips on its object, one at a time: window slide-ins, fades,
// bumps. Clips are sampled in LateUpdate, so a Play from any Update, routine or
// delayed call shows in the same frame.
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_pose.h"
#include "engine/anim/animation_state.h"
#include "engine/data/component_registry.h"

namespace engine {

class Animation : public Component {
 public:
  std::string clip;                // the default clip; empty for the first of `clips`
  std::vector<std::string> clips;  // clip names, each assets/anim/<name>.json
  bool playAutomatically = true;   // plays the default clip whenever the component is enabled

  static void Describe(Fields<Animation>& fields);

  void OnEnable() override;
  void LateUpdate() override;

  // Plays the default clip.
  void Play();
  // Plays a clip from where its state stands (its start, unless its time was set) and
  // stops the others; a clip that is already playing goes on undisturbed.
  void Play(const std::string& name);
  // Stops every clip and rewinds it; the objects keep the pose they have.
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // The state of a clip, to read or change its time and speed; nullptr for a clip it does not have.
  AnimationState* GetState(std::string_view name);
  // Applies the playing clips at their current times now, without moving them on.
  void Sample();

 private:
  void LoadNewClips();
  AnimationState* FindState(std::string_view name);
  void SampleState(AnimationState& state, float time);
  static void Rewind(AnimationState& state);

  // A list: GetState's pointers stay valid as clips load, and an Animation that never
  // plays (a day's thousands of dirt patches) allocates nothing for it.
  std::list<AnimationState> states_;
  std::vector<std::string> loadedNames_;
  AnimationPose pose_;
};

}  // namespace engine
