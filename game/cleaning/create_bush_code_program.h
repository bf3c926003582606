#pragma once
// A baker whose program is handed to it by the content tools: a day's scatter
// over its own ground. Each call is made again for the dummies it lost (those
// that started above a prop rather than the ground) until it has kept all its
// attempts, so the day gets exactly the patches it was planned with.
#include <vector>

#include "game/cleaning/create_bush_code.h"

namespace washday {

class CreateBushCodeProgram : public CreateBushCode {
 public:
  static constexpr int MAX_ROUNDS = 64;  // tries of one call before its shortfall is given up

  CreateBushCodeProgram() : CreateBushCode(0) {}

  std::vector<ScatterCall> program;

  // Patches of the program that found no free ground within MAX_ROUNDS tries.
  int shortfall() const { return shortfall_; }

 protected:
  void Scatter() override;

 private:
  int shortfall_ = 0;
};

}  // namespace washday
