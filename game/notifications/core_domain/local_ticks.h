#pragma once
// Local calendar times as 100-nanosecond ticks since 0001-01-01 00:00, the form the
// saved reminder date is kept in, and whole days added to a date.
#include <cstdint>

#include "engine/platform/local_date_time.h"

namespace washday {

constexpr int64_t kTicksPerSecond = 10'000'000;

int64_t LocalTicks(const engine::LocalDateTime& time);
engine::LocalDateTime FromLocalTicks(int64_t ticks);
// The date days later (or earlier), at the given time of day.
engine::LocalDateTime DateAfter(const engine::LocalDateTime& date, int days, int hour, int minute, int second);

}  // namespace washday
