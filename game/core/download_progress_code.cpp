/*
 * Shows how long the current download has been waiting. Awake finds the connection, Start keeps
 * the label's scene text, and Update derives both widgets from the connection's status and waited
 * seconds. Nothing is accumulated here, so the resting look returns in the first frame after the
 * wait ends.
 */
#include "game/core/download_progress_code.h"

#include <algorithm>
#include <cmath>

#include "game/core/boot_scene.h"
#include "game/leveldata/connection_code.h"

namespace washday {

void DownloadProgressCode::Describe(engine::Fields<DownloadProgressCode>& fields) {
  fields.Field("label", &DownloadProgressCode::label)
      .Field("bar", &DownloadProgressCode::bar)
      .Field("quietSeconds", &DownloadProgressCode::quietSeconds)
      .Field("waitingText", &DownloadProgressCode::waitingText);
}

// A scene without that object leaves this empty, and Update then does nothing.
void DownloadProgressCode::Awake() { connection_ = BootScene::Find<ConnectionCode>(world(), "ConnectionCode"); }

void DownloadProgressCode::Start() {
  if (label) restingText_ = label->text;
  if (bar) bar->fillAmount = 0.0f;
}

// Between downloads (the wait before the first, the error window) the screen rests: an
// empty bar and the scene's own text.
void DownloadProgressCode::Update() {
  if (!connection_) return;
  const bool waiting = connection_->connection_status == ConnectionCode::CONNECTION_START;
  const float waited = waiting ? connection_->waitedSeconds() : 0.0f;
  // The floor of one second keeps the division below away from zero.
  const float timeout = std::max(connection_->timeoutsec, 1.0f);
  if (bar) bar->fillAmount = std::clamp(waited / timeout, 0.0f, 1.0f);
  if (!label) return;
  // At rest waited is 0, so quietSeconds must be above 0 for the resting text to show.
  label->text = waited >= quietSeconds ? WaitingLabel(waitingText, waited, timeout) : restingText_;
}

std::string DownloadProgressCode::WaitingLabel(const std::string& pattern, float waited, float timeout) {
  // Rounded up: 3.2 of 20 seconds waited leaves 16.8, shown as 17, and 0 appears only once the
  // time is up.
  const int left = static_cast<int>(std::ceil(std::max(timeout - waited, 0.0f)));
  std::string text = pattern;
  const size_t at = text.find("{0}");
  // The first {0} is replaced; a pattern without one is shown unchanged.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(left));
  return text;
}

}  // namespace washday
