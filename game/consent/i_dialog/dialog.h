#pragma once
// The consent dialog as the library drives it: given its texts, it waits for the
// user's answer.
#include <string>

#include "engine/core/routine.h"

namespace orv::orvl {

class IDialog {
 public:
  virtual ~IDialog() = default;

  virtual void SetText(const std::string& messageText, const std::string& developerText) = 0;
  // Ends once a button is pressed, with agreed set to whether it was the agree button.
  virtual engine::Routine WaitConsent(bool& agreed) = 0;
};

}  // namespace orv::orvl
