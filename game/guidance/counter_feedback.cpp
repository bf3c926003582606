/*
 * Compares the watched count with the previous frame's reading and turns the difference into a
 * floating number and a bump animation.
 */
#include "game/guidance/counter_feedback.h"

#include "engine/ui/ui_text.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/presentation/utility_code.h"

namespace washday {

void CounterFeedback::Describe(engine::Fields<CounterFeedback>& fields) {
  fields.Field("_gameCode", &CounterFeedback::_gameCode)
      .Field("counter", &CounterFeedback::counter)
      .Field("_floatingNumber", &CounterFeedback::_floatingNumber)
      .Field("bumpClip", &CounterFeedback::bumpClip);
}

void CounterFeedback::Update() {
  const int count = Count();
  // Only changes in play count: the first reading and changes while a day is set up or left show nothing.
  if (last_ >= 0 && count != last_ && _gameCode->state == GameCode::STATE_PLAY) Show(count - last_);
  // Stored even when nothing was shown, so changes made outside play are not added up and reported
  // once play resumes. A stored -1 makes the next reading count as a first one.
  last_ = count;
}

int CounterFeedback::Count() const {
  if (!_gameCode || !_gameCode->mainCode) return -1;
  const MainCode& m = *_gameCode->mainCode;
  // Any name other than "energy" falls through to money.
  if (counter == "energy") return m.data_energy[0];
  return m.data_money;
}

void CounterFeedback::Show(int change) {
  // A rise from 40 to 55 floats "+15"; a fall skips this but still bumps.
  if (change > 0 && _floatingNumber) {
    engine::Object& number = _floatingNumber.Instantiate(&object());
    if (auto* text = number.GetComponent<engine::UiText>()) text->text = "+" + std::to_string(change);
  }
  if (!bumpClip.empty() && _gameCode->mainCode->utilityCode) {
    _gameCode->mainCode->utilityCode->SetAnimation(object(), bumpClip);
  }
}

}  // namespace washday
