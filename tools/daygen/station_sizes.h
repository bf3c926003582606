#pragma once
// How much room each kind of station needs around its point, in world units:
// props keep off it and other stations do not share it.
#include <string>

namespace daygen {

class StationSizes {
 public:
  static constexpr double kEnergyPoint = 0.5;
  static constexpr double kStart = 1.0;  // around where the player starts
  // A dust box throws its drops this far in front of it, onto ground that must be open.
  static constexpr double kDropReach = 4.0;
  static constexpr double kDropArea = 1.0;
  // The solid body of a dust box, which the player walks around.
  static constexpr double kDustBoxBody = 1.3;

  static double Clearance(const std::string& kind);
};

}  // namespace daygen
