// Money of GameCode: the single entry for adding money, the money counter, and the
// money pickups that fly to it.
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/utility_code.h"
#include "game/stations/money_code.h"

namespace washday {

void GameCode::GetMoney(int add) {
  MainCode& m = *mainCode;
  const long long sum = static_cast<long long>(m.data_money) + add;
  m.data_money = sum < DataCode::MONEY_MAX ? static_cast<int>(sum) : DataCode::MONEY_MAX;
  m.SaveData();
  UpdateUIMoneyBase();
  UpdateUIUpgradeBase(-1);
  if (objectUIMoneyBase) m.utilityCode->SetAnimation(*objectUIMoneyBase, "anim_ui_money_base_in");
}

void GameCode::UpdateUIMoneyBase() { SetText(objectUIMoneyBase, "TMP", std::to_string(mainCode->data_money)); }

void GameCode::CreateMoney(const glm::vec3& vec) {
  if (!prefabMoney) {
    engine::Log::Warning("the game scene has no money template: a caught drop pays nothing");
    return;
  }
  engine::Object& money = prefabMoney.Instantiate();
  if (auto* code = money.GetComponent<MoneyCode>()) code->Init(vec);
}

void GameCode::PlaceMoneyTarget() {
  if (!mainCamera || !objectWorldMoneyTarget) return;
  // The money counter's coin is where the player sees money arrive; without one, or before
  // the screen was first laid out (an undrawn run that took no press yet), the top right.
  engine::Object* coin = objectUIMoneyBase ? objectUIMoneyBase->FindChild("Coin") : nullptr;
  const engine::UiRect* rect = coin ? coin->GetComponent<engine::UiRect>() : nullptr;
  const glm::vec3 target = rect && rect->laidOut()
                               ? mainCamera->ScreenToWorldPoint({rect->ScreenCenter(), MONEY_TARGET_DEPTH})
                               : mainCamera->ViewportToWorldPoint({0.75f, 0.9f, MONEY_TARGET_DEPTH});
  objectWorldMoneyTarget->transform().SetPosition(target);
}

}  // namespace washday
