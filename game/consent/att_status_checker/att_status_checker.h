#pragma once
// Whether the user authorised tracking in the platform's prompt: there is none here.
namespace orv::att {

struct AttStatusChecker {
  static bool AttApproved() { return false; }
};

}  // namespace orv::att
