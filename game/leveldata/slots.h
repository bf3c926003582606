#pragma once
// The slot: an index 0 … SLOT_COUNT - 1 shared by a day layout's record, a byte of the
// bush statuses and the dirt field's per-slot arrays.

namespace washday {

inline constexpr int SLOT_COUNT = 4096;

}  // namespace washday
