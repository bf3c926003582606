/*
 * Start arms the delayed scene change first, then uses the wait to let GameCode prepare. Without a
 * MainCode the preparation is skipped, but the change to "game" still comes.
 */
#include "game/core/move_code.h"

#include "game/core/boot_scene.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"

namespace washday {

void MoveCode::Describe(engine::Fields<MoveCode>& fields) {
  fields.Method("InvokeNextScene", &MoveCode::InvokeNextScene);
}

void MoveCode::Awake() { mainCode = BootScene::MainCodeOrBoot(*this); }

void MoveCode::Start() {
  Invoke(&MoveCode::InvokeNextScene, MOVE_SECONDS);
  if (mainCode) GameCode::PrepareAhead(world(), *mainCode);  // read during the wait
}

void MoveCode::InvokeNextScene() { world().scenes().LoadScene("game"); }

}  // namespace washday
