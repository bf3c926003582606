/*
 * Picks a clearance by exact kind name; kinds not named here get 1.0.
 */
#include "tools/daygen/station_sizes.h"

namespace daygen {

double StationSizes::Clearance(const std::string& kind) {
  if (kind == "DustBox") return 1.8;
  if (kind == "Upgrade" || kind == "Carry") return 1.5;
  if (kind == "Boost") return 1.2;
  return 1.0;
}

}  // namespace daygen
