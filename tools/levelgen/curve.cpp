/*
 * Reads a growth curve from JSON, with defaults that leave the missing terms without effect, and
 * evaluates it. Whole takes the exact value from At, scales it and only then rounds, so the scale
 * is never applied to a rounded number.
 */
#include "tools/levelgen/curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/levelgen/balance_error.h"

namespace levelgen {
namespace {

double Number(const nlohmann::json& json, const char* key, double fallback, const std::string& where) {
  const auto found = json.find(key);
  if (found == json.end()) return fallback;
  if (!found->is_number()) throw BalanceError(where + "." + key + " must be a number");
  return found->get<double>();
}

}  // namespace

Curve Curve::FromJson(const nlohmann::json& json, const std::string& where) {
  if (!json.is_object() || !json.contains("start")) throw BalanceError(where + " must be a curve with a start");
  Curve curve;
  curve.start_ = Number(json, "start", 0.0, where);
  curve.step_ = Number(json, "step", 0.0, where);
  curve.square_ = Number(json, "square", 0.0, where);
  curve.growth_ = Number(json, "growth", 1.0, where);
  curve.significant_ = static_cast<int>(Number(json, "significant", 0.0, where));
  const std::string rounding = json.value("round", std::string("nearest"));
  if (rounding != "nearest" && rounding != "down") throw BalanceError(where + ".round must be \"nearest\" or \"down\"");
  curve.roundDown_ = rounding == "down";
  return curve;
}

double Curve::At(double x) const { return (start_ + step_ * x + square_ * x * x) * std::pow(growth_, x); }

long long Curve::Whole(double x, double scale) const {
  const double value = At(x) * scale;
  // Significant digits take precedence: the "round" rule is not used when they are set.
  if (significant_ > 0) return RoundSignificant(value, significant_);
  // The small addition lets a result such as 2.9999999999, just short of 3 through floating point
  // error, round down to 3 instead of 2.
  return static_cast<long long>(roundDown_ ? std::floor(value + 1e-9) : std::llround(value));
}

long long RoundSignificant(double value, int digits) {
  // Zero has no logarithm to take below.
  if (value == 0.0) return 0;
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  // For 98765 and 2 digits the magnitude is 5 and the unit 1000, giving 99000. The unit never
  // drops below 1, so short numbers round to whole ones.
  const double unit = std::pow(10.0, std::max(0, magnitude - digits));
  return static_cast<long long>(std::llround(value / unit) * unit);
}

}  // namespace levelgen
