/*
 * Translates dependency statuses to their text names and back by searching one table, so both
 * directions agree as long as each status and name appears there once.
 */
#include "game/services/dependency_status.h"

#include <array>
#include <utility>

namespace washday::services {
namespace {

constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames = {{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "unavailable_disabled"},
    {DependencyStatus::UnavailableInvalid, "unavailable_invalid"},
    {DependencyStatus::UnavailableMissing, "unavailable_missing"},
    {DependencyStatus::UnavailablePermission, "unavailable_permission"},
    {DependencyStatus::UnavailableUpdateRequired, "unavailable_update_required"},
    {DependencyStatus::UnavailableUpdating, "unavailable_updating"},
    {DependencyStatus::UnavailableOther, "unavailable_other"},
}};

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  for (const auto& [value, name] : kNames)
    if (value == status) return name;
  // Reached only by a value without a table row, such as a newly added status; it then reads as
  // the "other" case.
  return "unavailable_other";
}

std::optional<DependencyStatus> DependencyStatusNamed(std::string_view name) {
  for (const auto& [value, known] : kNames)
    if (known == name) return value;
  // The match is exact, including case: "Available" is unknown.
  return std::nullopt;
}

}  // namespace washday::services
