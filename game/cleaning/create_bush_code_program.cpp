/*
 * Replays the handed-in program through Drop, repeating each call for what it still lacks and
 * summing what remains missing into the shortfall.
 */
#include "game/cleaning/create_bush_code_program.h"

#include "engine/core/log.h"

namespace washday {

void CreateBushCodeProgram::Scatter() {
  shortfall_ = 0;
  for (const ScatterCall& call : program) {
    int missing = call.attempts;
    for (int round = 0; round < MAX_ROUNDS && missing > 0; ++round) {
      // Only the lost dummies are asked for again: if 80 of 100 are kept, the next round drops 20.
      missing -= Drop(call.point, call.type, missing, call.radius, call.height);
    }
    shortfall_ += missing;
  }
  if (shortfall_ > 0) {
    engine::Log::Warning("baker: " + std::to_string(shortfall_) + " patches of the program found no free ground");
  }
}

}  // namespace washday
