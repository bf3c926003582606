#pragma once
// Whether the platform requires a tracking-authorisation prompt: the desktop does not.
namespace orv::att {

struct AttRequiredChecker {
  static bool AttRequired() { return false; }
};

}  // namespace orv::att
