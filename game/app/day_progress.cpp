/*
 * Compares the saved progress on each call with what it saw before and appends a DayRecord when
 * the position has moved. The day's number, patches and entry time are captured while it is in
 * play, because by the time the position moves MainCode already describes the next day.
 */
#include "game/app/day_progress.h"

#include "engine/core/world.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace washday {

void DayProgress::Observe(const engine::World& world) {
  const MainCode* main = world.FindObjectOfType<MainCode>();
  // Before MainCode's first frame its fields are defaults, not the saved progress.
  if (!main || !main->dataCode || main->data_play_count == 0) return;
  // Laps are folded in so that the position keeps growing: with rows 0 to DAY_MAX - 1, going from
  // the last row to row 0 of the next lap is still a step of one.
  const long position = main->data_day_index + static_cast<long>(MainCode::DAY_MAX) * main->data_lap_count;
  const double now = world.time().time;
  if (!started_) {
    started_ = true;
    start_ = current_ = position;
  }
  if (position != current_) {
    // Entered at 12 and completed at 40 gives 28; if either moment was missed, its -1 makes the
    // result 0.
    const double took = enteredAt_ >= 0.0 && completedAt_ >= enteredAt_ ? completedAt_ - enteredAt_ : 0.0;
    const int energy = main->data_energy.at(static_cast<size_t>(main->data_player_index));
    days_.push_back({shownDay_, took, main->data_money, energy, main->data_power_level_index,
                     main->data_range_level_index, main->data_capacity_level_index, patches_});
    current_ = position;
    enteredAt_ = completedAt_ = -1.0;
  }
  const GameCode* game = world.FindObjectOfType<GameCode>();
  if (!game || game->state != GameCode::STATE_PLAY) return;
  if (enteredAt_ < 0.0) {
    enteredAt_ = now;
    shownDay_ = game->ShownDay();
    patches_ = game->total_bush_count;
  }
  if (completedAt_ < 0.0 && main->data_complete == 1) completedAt_ = now;
}

// Starting from array() makes a run without completed days report [] rather than null.
nlohmann::json DayProgress::DaysJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const DayRecord& d : days_) {
    list.push_back({{"day", d.day},
                    {"sim_seconds", d.sim_seconds},
                    {"money", d.money},
                    {"energy", d.energy},
                    {"power", d.power},
                    {"range", d.range},
                    {"capacity", d.capacity},
                    {"patches", d.patches}});
  }
  return list;
}

}  // namespace washday
