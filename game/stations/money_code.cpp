/*
 * Turns a caught drop into money in two phases. Init places the pickup and starts the rise,
 * RunPhase counts the timer down and then starts the chase, and on arrival the pickup pays through
 * GameCode::GetMoney and destroys itself.
 */
#include "game/stations/money_code.h"

#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace washday {
namespace {

constexpr float kRiseSeconds = 1.0f;
constexpr float kRiseHeight = 2.5f;
constexpr float kDropMoneyFactor = 1.2f;

}  // namespace

void MoneyCode::Init(const glm::vec3& _vec) {
  status = STATUS_NULL;
  flag = false;
  timer = 0.0f;
  limit = 0.0f;
  transform().SetPosition(_vec);
  Up();
}

void MoneyCode::Up() {
  status = STATUS_UP;
  flag = true;
  timer = kRiseSeconds;
  vecTargetPosition = transform().position() + glm::vec3(0.0f, kRiseHeight, 0.0f);
  PlayClip("anim_money_up");
}

void MoneyCode::Stick() { StickToMoneyCounter(); }

void MoneyCode::RunPhase() {
  if (status == STATUS_UP) {
    timer -= world().time().deltaTime;
    // The arrival test waits for the next frame, after Stick has set its limit.
    if (timer <= 0.0f) Stick();
  } else if (status == STATUS_STICK && ReachedMoneyCounter()) {
    Pay();
    world().Destroy(object());
  }
}

void MoneyCode::Pay() {
  if (!gameCode || !gameCode->mainCode) return;
  const MainCode& main = *gameCode->mainCode;
  // The rate of the day current at arrival, × 1.2 in single precision, truncated.
  const int dropMoney = main.dataCode->getDataDays_DustboxProduction(main.data_day_index, 0);
  // Truncation drops the fraction: a rate of 7 gives 8.4 and pays 8.
  gameCode->GetMoney(static_cast<int>(static_cast<float>(dropMoney) * kDropMoneyFactor));
}

}  // namespace washday
