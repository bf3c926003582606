#pragma once
// The playback of one clip on an Animation component: its time, speed and wrap,
// open to change like animation["clip"].time in other engines.
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/playhead.h"

namespace engine {

class AnimationState : public Playhead {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

  WrapMode wrapMode;  // starts as the clip's own

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length; }
  // Playing time as a share of the length (1 at the end of the first pass).
  float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
  void SetNormalizedTime(float normalized) { time = normalized * length(); }
  bool isPlaying() const { return playing_; }

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  bool playing_ = false;
};

}  // namespace engine
