/*
 * Loads the saved game's day data during the interlude's wait, so reading and waiting overlap, and
 * a timed call then enters "game".
 */
#include "game/core/next_day_code.h"

#include "game/core/boot_scene.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"

namespace washday {

void NextDayCode::Describe(engine::Fields<NextDayCode>& fields) {
  fields.Field("time", &NextDayCode::time).Method("InvokeNextScene", &NextDayCode::InvokeNextScene);
}

// The reference may stay empty here, which is why Start tests it.
void NextDayCode::Awake() { mainCode = BootScene::MainCodeOrBoot(*this); }

void NextDayCode::Start() {
  Invoke(&NextDayCode::InvokeNextScene, time);
  if (mainCode) GameCode::PrepareAhead(world(), *mainCode);  // read during the interlude
}

void NextDayCode::InvokeNextScene() { world().scenes().LoadScene("game"); }

}  // namespace washday
