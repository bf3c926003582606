#pragma once
// One outside service as the consent library switches it: brought up under the
// answer, and switched on or off later.
#include "engine/core/routine.h"

namespace orv::ptt {

class IPrivacyTrackingTool {
 public:
  virtual ~IPrivacyTrackingTool() = default;

  // Brings the service up under the answer; the routine ends once it has.
  virtual engine::Routine Init(bool isOptIn) = 0;
  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
};

}  // namespace orv::ptt
