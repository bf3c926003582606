#pragma once
// A number that grows with a level or a day, as the balance file writes it:
// value(x) = (start + step·x + square·x²) · growth^x, then rounded to the
// nearest whole number, down, or to a number of significant digits.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace levelgen {

class Curve {
 public:
  // Reads {"start", "step", "square", "growth", "round": "down" | "nearest", "significant": n};
  // every member but "start" may be left out. `where` names the curve in errors.
  static Curve FromJson(const nlohmann::json& json, const std::string& where);

  // The exact value at x.
  double At(double x) const;
  // The value at x, times scale, rounded by the curve's rule.
  long long Whole(double x, double scale = 1.0) const;

 private:
  double start_ = 0.0;
  double step_ = 0.0;
  double square_ = 0.0;
  double growth_ = 1.0;
  bool roundDown_ = false;
  int significant_ = 0;  // 0: round to a whole number
};

// Rounds to `digits` significant digits (1234 → 1230 for 3), half away from zero.
long long RoundSignificant(double value, int digits);

}  // namespace levelgen
