// The scene fields and button handlers of GameCode's guidance facets: the tutorial's
// hints and the settings panel's switches and buttons.
#include "game/core/game_code.h"

namespace washday {

void GameCode::DescribeGuidance(engine::Fields<GameCode>& fields) {
  fields.Field("objectTuto", &GameCode::objectTuto)
      .Field("objectUIButtonSoundOn", &GameCode::objectUIButtonSoundOn)
      .Field("objectUIButtonSoundOff", &GameCode::objectUIButtonSoundOff)
      .Field("objectUIButtonVibOn", &GameCode::objectUIButtonVibOn)
      .Field("objectUIButtonVibOff", &GameCode::objectUIButtonVibOff)
      .Method("PushedButtonConfig", &GameCode::PushedButtonConfig)
      .Method("pushedButtonSound", &GameCode::pushedButtonSound)
      .Method("pushedButtonVib", &GameCode::pushedButtonVib)
      .Method("PushedButtonConfigClose", &GameCode::PushedButtonConfigClose)
      .Method("PushedButtonPP", &GameCode::PushedButtonPP);
}

}  // namespace washday
