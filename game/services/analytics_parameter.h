#pragma once
// One named parameter of a mobile analytics event; its value is a floating-point
// number, a 64-bit integer or a text, and keeps that type in what is sent.
#include <cstdint>
#include <string>
#include <variant>

namespace washday::services {

using AnalyticsValue = std::variant<double, int64_t, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;

  bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace washday::services
