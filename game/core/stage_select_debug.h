#pragma once
// The debug day selector: a window with one button per day of a lap, made from a
// template button when the selector is created; a button jumps straight to its day.
//
// Copies of the template are instances of its prefab (the scene's template is one as
// well), placed in a grid from the template's place: five a row, left to right and
// top to bottom.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/prefabs.h"

namespace washday {

class MainCode;
class RandomMaterialCode;

namespace InGame {

class StageSelectDebug : public engine::Component {
 public:
  static constexpr int BUTTONS_PER_ROW = 5;

  engine::ObjectRef _windowBody;             // the selector window
  engine::ObjectRef _buttonBase;             // the template button; hidden once the day buttons exist
  engine::PrefabRef _buttonPrefab;           // the template's prefab, from which the day buttons are made
  glm::vec2 _buttonSpacing{180.0f, 140.0f};  // from one day button to the next, in canvas units
  engine::Ref<RandomMaterialCode> _randomMaterial;
  engine::Ref<MainCode> _mainCode;

  static void Describe(engine::Fields<StageSelectDebug>& fields);

  void Awake() override;

  void ShowWindow();
  void HideWindow();
  // Starts the day (1 … 40) afresh: new dirt colours, its progress reset and saved, "game" again.
  void MoveDay(int day);

 private:
  void MakeDayButton(int day);
};

}  // namespace InGame
}  // namespace washday
