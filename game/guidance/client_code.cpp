/*
 * Drives the client's mood from the state of the day's missions. Start picks a waiting mood,
 * Update asks the game controller again about once a second, and SetStatus turns the answer into
 * one visible info child and an animator state. The happy mood is final, because Update no longer
 * polls once it is reached.
 */
#include "game/guidance/client_code.h"

#include <array>

#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

// One row of the mood table: a status, the child of objectInfo shown for it and the animator state
// the client fades to.
struct Mood {
  int status;
  const char* child;
  const char* animatorState;
};

constexpr std::array<Mood, 4> kMoods = {{{ClientCode::STATUS_MESSAGE, "base/Message", "STATE_SAD"},
                                         {ClientCode::STATUS_CRY, "base/Cry", "STATE_SAD"},
                                         {ClientCode::STATUS_CHECK, "base/Check", "STATE_HAPPY"},
                                         {ClientCode::STATUS_HAPPY, "base/Happy", "STATE_HAPPY"}}};

}  // namespace

void ClientCode::Describe(engine::Fields<ClientCode>& fields) {
  fields.Field("objectClient", &ClientCode::objectClient)
      .Field("objectInfo", &ClientCode::objectInfo)
      .Field("objectMoneyAddPoint", &ClientCode::objectMoneyAddPoint)
      .Field("objectMoneyEndPoint", &ClientCode::objectMoneyEndPoint);
}

void ClientCode::Awake() {
  utilityCode = FindOnObjectNamed<UtilityCode>(world(), "UtilityCode");
  gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode");
}

void ClientCode::Start() {
  // If the controller or its MainCode is absent, the status stays STATUS_NULL and Update does
  // nothing.
  status = STATUS_NULL;
  count = 0;
  timer = 0.0f;
  if (!gameCode || !gameCode->mainCode) return;
  type = gameCode->mainCode->dataCode->getDataDays_ClientType(gameCode->mainCode->data_day_index);
  SetStatus(WaitingStatus());
}

// Day 1 waits with the message, any other day with the crying mood.
int ClientCode::WaitingStatus() const { return gameCode->Day() == 1 ? STATUS_MESSAGE : STATUS_CRY; }

void ClientCode::Update() {
  if (!gameCode || (status != STATUS_MESSAGE && status != STATUS_CRY && status != STATUS_CHECK)) return;
  timer += world().time().deltaTime;
  if (timer < 1.0f) return;
  timer = 0.0f;
  const bool all = gameCode->CheckComplete(0) == -1;
  const bool open = gameCode->CheckComplete(1) > 0;
  // An open result is tested first, so it wins even when all is true as well. A check mood falls
  // back to waiting when neither holds.
  if (open) SetStatus(STATUS_CHECK);
  else SetStatus(all ? STATUS_HAPPY : WaitingStatus());
}

// Also restarts the one-second wait, so the next poll is a full interval away.
void ClientCode::SetStatus(int _status) {
  status = _status;
  count = 0;
  timer = 0.0f;
  if (!objectInfo) return;
  // All the moods are hidden before one is shown, so two never overlap, and a status without a
  // row, such as STATUS_NULL, leaves none visible.
  for (const Mood& mood : kMoods) {
    if (engine::Object* child = objectInfo->FindChild(mood.child)) child->SetActive(false);
  }
  for (const Mood& mood : kMoods) {
    if (mood.status != _status) continue;
    if (engine::Object* child = objectInfo->FindChild(mood.child)) child->SetActive(true);
    if (objectClient && utilityCode) utilityCode->CrossFade(*objectClient, mood.animatorState);
  }
}

}  // namespace washday
