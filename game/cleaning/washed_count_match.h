#pragma once
// Makes the washed cells of a day's bush-status bytes agree with the saved count of
// washed patches, so a damaged or lagging file can neither bring back patches that were
// washed and paid nor hide dirt the day still needs.
#include <array>
#include <bitset>
#include <cstdint>

#include "game/leveldata/slots.h"

namespace washday {

// Sets the cells of the slots that hold a patch, in slot order, until exactly `washed` of
// them are 0 (washed) and the others 1 (dirty); cells of other slots are left alone.
// Returns how many cells changed. A count above the number of patches washes them all.
int MatchWashedCount(const std::bitset<SLOT_COUNT>& patches, std::array<uint8_t, SLOT_COUNT>& cells, int washed);

}  // namespace washday
