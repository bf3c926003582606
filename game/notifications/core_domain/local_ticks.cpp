/*
 * Converts local date-times to ticks counted from midnight on 1 January of year 1, and back, so
 * that days can be added with plain arithmetic. DateAfter uses both directions. No time zone takes
 * part: each day counts as 86,400 seconds.
 */
#include "game/notifications/core_domain/local_ticks.h"

#include <chrono>

namespace washday {
namespace {

constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

std::chrono::sys_days DaysOf(const engine::LocalDateTime& time) {
  using namespace std::chrono;
  return sys_days{year{time.year} / month{static_cast<unsigned>(time.month)} / day{static_cast<unsigned>(time.day)}};
}

const std::chrono::sys_days kFirstDay{std::chrono::year{1} / 1 / 1};

}  // namespace

// One millisecond is 10,000 ticks. One second past midnight on 2 January of year 1 gives
// kTicksPerDay + kTicksPerSecond.
int64_t LocalTicks(const engine::LocalDateTime& time) {
  const int64_t days = (DaysOf(time) - kFirstDay).count();
  const int64_t seconds = (time.hour * 60 + time.minute) * 60 + time.second;
  return days * kTicksPerDay + seconds * kTicksPerSecond + time.millisecond * 10'000;
}

// Expects ticks of 0 or more, since / and % round toward zero and a negative count would give
// negative clock fields.
engine::LocalDateTime FromLocalTicks(int64_t ticks) {
  const std::chrono::year_month_day date{kFirstDay + std::chrono::days(ticks / kTicksPerDay)};
  const int64_t inDay = ticks % kTicksPerDay;
  engine::LocalDateTime time;
  time.year = static_cast<int>(date.year());
  time.month = static_cast<int>(static_cast<unsigned>(date.month()));
  time.day = static_cast<int>(static_cast<unsigned>(date.day()));
  time.hour = static_cast<int>(inDay / (3600 * kTicksPerSecond));
  // At 01:30 the division gives 90 minutes, and % 60 leaves 30.
  time.minute = static_cast<int>(inDay / (60 * kTicksPerSecond) % 60);
  time.second = static_cast<int>(inDay / kTicksPerSecond % 60);
  time.millisecond = static_cast<int>(inDay / 10'000 % 1000);
  return time;
}

// Replaces the time of day before adding the days, so 30 January plus 3 days is 2 February at the
// given time.
engine::LocalDateTime DateAfter(const engine::LocalDateTime& date, int days, int hour, int minute, int second) {
  engine::LocalDateTime start = date;
  start.hour = hour;
  start.minute = minute;
  start.second = second;
  start.millisecond = 0;
  return FromLocalTicks(LocalTicks(start) + days * kTicksPerDay);
}

}  // namespace washday
