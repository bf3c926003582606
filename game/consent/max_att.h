#pragma once
// The game's authorisation step: starts the ad mediation service and waits for it; the
// platform's own prompt is not shown, so the answer is always no.
#include "game/consent/att_interface/att.h"

namespace washday {

class MaxAtt : public orv::att::IAtt {
 public:
  engine::Routine ShowAtt(bool& approved) override;
};

}  // namespace washday
