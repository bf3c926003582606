#include "game/guidance/power_up_annotation.h"

#include "engine/ui/ui_image.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/leveldata/level_data_error.h"

namespace washday::InGame {

void PowerUpAnnotation::Describe(engine::Fields<PowerUpAnnotation>& fields) {
  fields.Field("_annotationImage", &PowerUpAnnotation::_annotationImage)
      .Field("_gameCode", &PowerUpAnnotation::_gameCode);
}

void PowerUpAnnotation::Awake() {
  if (!_gameCode) _gameCode = world().FindObjectOfType<GameCode>();
}

void PowerUpAnnotation::Update() {
  if (!_annotationImage || !_gameCode || !_gameCode->mainCode || !_gameCode->mainCode->dataCode) return;
  const MainCode& m = *_gameCode->mainCode;
  try {
    const int price = m.dataCode->getDataPlayer0_PowerUseEnergy(m.data_power_level_index);
    _annotationImage->SetEnabled(m.data_energy.at(static_cast<size_t>(m.data_player_index)) >= price);
  } catch (const LevelDataError&) {
    // Past the last power level there is no price: the failed lookup was logged and the mark stays as it is.
  }
}

}  // namespace washday::InGame
