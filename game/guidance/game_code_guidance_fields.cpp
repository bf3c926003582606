// The scene fields and button handlers of GameCode's guidance facets: the tutorial's
// hints, the settings panel's switches and buttons, and the upgrade and client windows.
#include "game/core/game_code.h"

namespace washday {

// Each string is the name its member is registered under, so it has to stay in step with the scene
// data that uses it, including the lower-case start of pushedButtonSound and pushedButtonVib.
void GameCode::DescribeGuidance(engine::Fields<GameCode>& fields) {
  // The order of objectTuto matters: UpdateTuto uses the tutorial step as its index, so entry 3 is
  // the hint and arrow target of step 3. Handlers with a parameter depend on the value passed:
  // true to pushedButtonSound mutes, and PushedButtonUpgrade takes the row.
  fields.Field("objectTuto", &GameCode::objectTuto)
      .Field("objectUIButtonSoundOn", &GameCode::objectUIButtonSoundOn)
      .Field("objectUIButtonSoundOff", &GameCode::objectUIButtonSoundOff)
      .Field("objectUIButtonVibOn", &GameCode::objectUIButtonVibOn)
      .Field("objectUIButtonVibOff", &GameCode::objectUIButtonVibOff)
      .Field("objectUIUpgradeBase", &GameCode::objectUIUpgradeBase)
      .Field("objectUIUpgradeNonTouch", &GameCode::objectUIUpgradeNonTouch)
      .Field("objectUIClientBase", &GameCode::objectUIClientBase)
      .Method("PushedButtonConfig", &GameCode::PushedButtonConfig)
      .Method("pushedButtonSound", &GameCode::pushedButtonSound)
      .Method("pushedButtonVib", &GameCode::pushedButtonVib)
      .Method("PushedButtonConfigClose", &GameCode::PushedButtonConfigClose)
      .Method("PushedButtonPP", &GameCode::PushedButtonPP)
      .Method("PushedButtonUpgrade", &GameCode::PushedButtonUpgrade)
      .Method("PushedButtonUpgradeClose", &GameCode::PushedButtonUpgradeClose)
      .Method("OffNonTouch", &GameCode::OffNonTouch)
      .Method("PushedButtonClient", &GameCode::PushedButtonClient)
      .Method("PushedButtonClientClose", &GameCode::PushedButtonClientClose);
}

}  // namespace washday
