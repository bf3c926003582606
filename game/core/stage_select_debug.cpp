/*
 * Builds the day buttons once in Awake from a template and its prefab, and wires each to MoveDay
 * with its own day number. MoveDay rewrites the progress held by MainCode, saves it and reloads
 * "game", which then starts from the chosen day.
 */
#include "game/core/stage_select_debug.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/random_material_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday::InGame {

void StageSelectDebug::Describe(engine::Fields<StageSelectDebug>& fields) {
  fields.Field("_windowBody", &StageSelectDebug::_windowBody)
      .Field("_buttonBase", &StageSelectDebug::_buttonBase)
      .Field("_buttonPrefab", &StageSelectDebug::_buttonPrefab)
      .Field("_buttonSpacing", &StageSelectDebug::_buttonSpacing)
      .Field("_randomMaterial", &StageSelectDebug::_randomMaterial)
      .Method("ShowWindow", &StageSelectDebug::ShowWindow)
      .Method("HideWindow", &StageSelectDebug::HideWindow)
      .Method("MoveDay", &StageSelectDebug::MoveDay);
}

void StageSelectDebug::Awake() {
  _mainCode = world().FindObjectOfType<MainCode>();
  HideWindow();
  // Without the template or its prefab no buttons are made, and the window just stays hidden.
  if (!_buttonBase || !_buttonPrefab) return;
  for (int day = 1; day <= DataCode::DAY_MAX; ++day) MakeDayButton(day);
  // Day 1 has slot 0 and so sits exactly on the template, which must therefore disappear.
  _buttonBase->SetActive(false);
}

void StageSelectDebug::MakeDayButton(int day) {
  engine::Object& copy = _buttonPrefab.Instantiate(_buttonBase->parent());
  copy.SetName(_buttonBase->name() + std::to_string(day));
  const int slot = day - 1;
  engine::UiRect* rect = copy.GetComponent<engine::UiRect>();
  const engine::UiRect* base = _buttonBase->GetComponent<engine::UiRect>();
  if (rect && base) {
    // Day 7 has slot 6, so column 6 % 5 = 1 and row 6 / 5 = 1: with the default spacing it stands
    // 180 right of the template and 140 below. The row is negated because y grows upward.
    const glm::vec2 cell(static_cast<float>(slot % BUTTONS_PER_ROW), -static_cast<float>(slot / BUTTONS_PER_ROW));
    rect->anchoredPosition = base->anchoredPosition + cell * _buttonSpacing;
  }
  if (engine::UiText* label = copy.GetComponentInChildren<engine::UiText>(true)) label->text = std::to_string(day);
  if (engine::Button* button = copy.GetComponent<engine::Button>()) {
    // The listener captures a Ref, not the bare pointer, so a click after the selector is gone
    // does nothing.
    const engine::Ref<StageSelectDebug> self(this);
    button->onClick.listeners.AddListener([self, day] {
      if (StageSelectDebug* selector = self.get()) selector->MoveDay(day);
    });
  }
}

void StageSelectDebug::ShowWindow() {
  if (_windowBody) _windowBody->SetActive(true);
}

void StageSelectDebug::HideWindow() {
  if (_windowBody) _windowBody->SetActive(false);
}

void StageSelectDebug::MoveDay(int day) {
  if (_randomMaterial) _randomMaterial->Lottery();
  MainCode& main = *_mainCode;
  // Days count from 1 but the index from 0, so day 40 becomes 39. Index and reset both come before
  // SaveData, so that the store receives the new state.
  main.data_day_index = day - 1;
  main.ResetData(MainCode::RESET_DAY);
  main.SaveData();
  world().scenes().LoadScene("game");
  main.utilityCode->PlayVib(main.data_vib);
  main.soundCode->PlaySE(SoundEffects::ButtonClick, true);
}

}  // namespace washday::InGame
