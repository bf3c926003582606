#include "game/guidance/annotation_ui_presenter.h"

#include "engine/anim/tweens.h"
#include "engine/core/routine.h"

namespace washday::InGame::Presenter {

void AnnotationUiPresenter::Describe(engine::Fields<AnnotationUiPresenter>& fields) {
  fields.Field("_playOnce", &AnnotationUiPresenter::_playOnce)
      .Field("_jumpHeight", &AnnotationUiPresenter::_jumpHeight);
}

void AnnotationUiPresenter::Start() { StartRoutine(PopAnimation()); }

void AnnotationUiPresenter::OnDisable() {
  // Where it stands: a hidden mark keeps the pose it had.
  if (engine::Tweens::Current() && _tween.IsActive()) _tween.Kill(false);
}

// The waits are shorter than some tweens on purpose: the jump runs into the stretch
// and the fall into the landing. One cycle lasts 1.75 seconds.
engine::Routine AnnotationUiPresenter::PopAnimation() {
  engine::Tweens* tweens = engine::Tweens::Current();
  if (!tweens) co_return;
  engine::Transform& own = transform();
  const float base = own.localPosition().y;
  do {
    _tween = tweens->ScaleY(own, 0.8f, 0.1f);
    co_await engine::WaitSeconds{0.1f};
    _tween = tweens->LocalMoveY(own, base + _jumpHeight, 0.2f).SetEase(engine::Ease::OutSine);
    co_await engine::WaitSeconds{0.1f};
    _tween = tweens->ScaleY(own, 1.3f, 0.2f);
    co_await engine::WaitSeconds{0.2f};
    _tween = tweens->LocalMoveY(own, base, 0.25f).SetEase(engine::Ease::InSine);
    co_await engine::WaitSeconds{0.15f};
    _tween = tweens->ScaleY(own, 0.9f, 0.1f);
    co_await engine::WaitSeconds{0.1f};
    _tween = tweens->ScaleY(own, 1.1f, 0.1f);
    co_await engine::WaitSeconds{0.1f};
    _tween = tweens->ScaleY(own, 1.0f, 0.1f);
    co_await engine::WaitSeconds{1.0f};
  } while (!_playOnce);
}

}  // namespace washday::InGame::Presenter
