/*
 * Each frame compares the clean share from the game controller with the day's target from the
 * level data, and hands both to two pure static helpers that compute the bar and the caption.
 */
#include "game/guidance/clean_progress_gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/leveldata/level_data_error.h"

namespace washday {

void CleanProgressGauge::Describe(engine::Fields<CleanProgressGauge>& fields) {
  fields.Field("_gameCode", &CleanProgressGauge::_gameCode)
      .Field("_fill", &CleanProgressGauge::_fill)
      .Field("_label", &CleanProgressGauge::_label);
}

void CleanProgressGauge::Update() {
  // Until the controller has left STATE_NULL the widgets keep what the scene gave them.
  if (!_gameCode || !_gameCode->mainCode || _gameCode->state == GameCode::STATE_NULL) return;
  const MainCode& m = *_gameCode->mainCode;
  try {
    // Both values are fetched before either widget is touched, so a LevelDataError leaves bar and
    // caption consistent with each other.
    const int target = m.dataCode->getDataDays_MissionBushPercent(m.data_day_index);
    const float share = _gameCode->CheckFinishPercent();
    if (_fill) _fill->fillAmount = FillAmount(share, target);
    if (_label) _label->text = Caption(share, target);
  } catch (const LevelDataError&) {
    // The failed lookup was logged; the gauge keeps what it showed.
  }
}

// A share of 79.9 with a target of 80 reads "CLEAN 79% / 80%".
std::string CleanProgressGauge::Caption(float share, int target) {
  // Floored, so the caption never claims the target before the mission is met.
  const int shown = std::clamp(static_cast<int>(std::floor(share)), 0, 100);
  return "CLEAN " + std::to_string(shown) + "% / " + std::to_string(target) + "%";
}

float CleanProgressGauge::FillAmount(float share, int target) {
  // Also keeps the division below from a zero target. Otherwise a share of 40 toward 80 fills 0.5,
  // and anything past 80 stays at 1.
  if (target <= 0) return 1.0f;
  return std::clamp(share / static_cast<float>(target), 0.0f, 1.0f);
}

}  // namespace washday
