#pragma once
// What the mobile analytics service's dependency check reports.
#include <optional>
#include <string_view>

namespace washday::services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

// The status as settings and log lines name it ("available", "unavailable_missing").
std::string_view DependencyStatusName(DependencyStatus status);
// The status of a name, or nothing for an unknown name.
std::optional<DependencyStatus> DependencyStatusNamed(std::string_view name);

}  // namespace washday::services
