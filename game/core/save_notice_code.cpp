/*
 * Polls the store frame by frame until it reports that it cannot save, then shows the notice once
 * and counts its time down.
 */
#include "game/core/save_notice_code.h"

#include "engine/core/log.h"
#include "engine/platform/kv_store_system.h"

namespace washday {

void SaveNoticeCode::Describe(engine::Fields<SaveNoticeCode>& fields) {
  fields.Field("notice", &SaveNoticeCode::notice).Field("seconds", &SaveNoticeCode::seconds);
}

void SaveNoticeCode::Start() {
  if (notice) notice->SetActive(false);
}

void SaveNoticeCode::Update() {
  if (shown_) {
    // Unscaled time keeps the countdown independent of the game's time scale; the test of left_
    // before the subtraction makes the hiding happen once.
    if (left_ > 0.0f && (left_ -= world().time().unscaledDeltaTime) <= 0.0f && notice) notice->SetActive(false);
    return;
  }
  if (!engine::KvStoreSystem::HasStore() || engine::KvStoreSystem::Store().CanSave()) return;
  engine::Log::Warning("progress cannot be saved right now: the player is told");
  shown_ = true;
  left_ = seconds;
  if (notice) notice->SetActive(true);
}

}  // namespace washday
