#pragma once
// A hint mark that pops: a squash, a jump, a stretch in the air, a fall and a
// landing that rebounds, then a pause; repeated, or played once. The pop starts on
// the component's first frame; hiding the object stops it where it stands.
#include "engine/anim/tween.h"
#include "engine/data/component_registry.h"

namespace washday::InGame::Presenter {

class AnnotationUiPresenter : public engine::Component {
 public:
  static constexpr float DEFAULT_JUMP_HEIGHT = 25.0f;

  bool _playOnce = false;
  float _jumpHeight = DEFAULT_JUMP_HEIGHT;  // local units
  engine::Tween _tween;                     // the tween started last

  static void Describe(engine::Fields<AnnotationUiPresenter>& fields);
  void Start() override;
  void OnDisable() override;

  engine::Routine PopAnimation();
};

}  // namespace washday::InGame::Presenter
