#include "game/app/day_progress.h"

#include "engine/core/world.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace washday {

void DayProgress::Observe(const engine::World& world) {
  const MainCode* main = world.FindObjectOfType<MainCode>();
  // Before MainCode's first frame its fields are defaults, not the saved progress.
  if (!main || !main->dataCode || main->data_play_count == 0) return;
  const long position = main->data_day_index + static_cast<long>(MainCode::DAY_MAX) * main->data_lap_count;
  if (!started_) {
    started_ = true;
    start_ = position;
  }
  current_ = position;
}

}  // namespace washday
