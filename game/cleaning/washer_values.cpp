/*
 * Looks up the player level's range or capacity in the data table, then multiplies by the factor
 * of each boost that is on; main.dataCode must be set.
 */
#include "game/cleaning/washer_values.h"

#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace washday {

float EffectiveWasherRange(const MainCode& main) {
  const DataCode& data = *main.dataCode;
  float range = data.getDataPlayer0_Range(main.data_range_level_index);
  if (main.data_boost_range != 0) range *= data.BOOST_RANGE_MULTI;
  return range;
}

float EffectiveWasherCapacity(const MainCode& main) {
  const DataCode& data = *main.dataCode;
  float capacity = data.getDataPlayer0_Capacity(main.data_capacity_level_index);
  if (main.data_boost_capacity != 0) capacity *= data.BOOST_CAPACITY_MULTI;
  // Applied on top of the first boost: a factor of 1.5 would give 2.25 times with both on.
  if (main.data_boost_capacity2 != 0) capacity *= data.BOOST_CAPACITY_MULTI;
  return capacity;
}

}  // namespace washday
