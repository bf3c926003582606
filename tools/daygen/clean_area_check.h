#pragma once
// Whether a day's clean areas stand where they can: inside the walls, off the
// props, the stations, the energy put points, the player's start and each other.
// Areas are walked over and take no room from the dirt, which they watch.
#include <string>
#include <vector>

#include "tools/daygen/day_scene.h"
#include "tools/daygen/layout_check.h"

namespace daygen {

class CleanAreaCheck {
 public:
  explicit CleanAreaCheck(const Catalogues& catalogues) : catalogues_(catalogues), layout_(catalogues) {}

  // Every problem found, each naming the member of the plan; empty when the areas are fine.
  // The day must have passed LayoutCheck.
  std::vector<std::string> Problems(const DayDescription& day) const;
  // The plan's days that have no description.
  std::vector<std::string> DaysMissing(const std::vector<DayDescription>& days) const;

 private:
  std::string Clash(const DayDescription& day, const GroundCircle& room) const;

  const Catalogues& catalogues_;
  LayoutCheck layout_;
};

}  // namespace daygen
