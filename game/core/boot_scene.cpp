/*
 * Sends a scene that was opened on its own back to the boot scene: MainCodeOrBoot looks the
 * long-lived object up and turns to LoadInstead when that fails, so its callers must stop on
 * nullptr.
 */
#include "game/core/boot_scene.h"

#include <string>

#include "engine/core/log.h"
#include "game/core/main_code.h"

namespace washday {

MainCode* BootScene::MainCodeOrBoot(const engine::Component& asking) {
  MainCode* mainCode = Find<MainCode>(asking.world(), "MainCode");
  if (!mainCode) LoadInstead(asking);
  return mainCode;
}

void BootScene::LoadInstead(const engine::Component& asking) {
  engine::Log::Warning("\"" + asking.object().name() + "\" is in a scene opened without the boot scene; loading \"" +
                       SCENE_NAME + "\"");
  asking.world().scenes().LoadScene(SCENE_NAME);
}

}  // namespace washday
