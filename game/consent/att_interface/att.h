#pragma once
// The tracking-authorisation prompt of platforms that require one.
#include "engine/core/routine.h"

namespace orv::att {

class IAtt {
 public:
  virtual ~IAtt() = default;
  // Ends once the prompt is done, with approved set to the user's answer.
  virtual engine::Routine ShowAtt(bool& approved) = 0;
};

// The library's default: no prompt, no authorisation.
class DummyAtt : public IAtt {
 public:
  engine::Routine ShowAtt(bool& approved) override;
};

}  // namespace orv::att
