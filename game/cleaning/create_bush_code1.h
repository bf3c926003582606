#pragma once
// Dirt-layout baker 1, writing "data1.bytes": 34 calls, 2,470 attempts over 14 circle points: types 4 … 11.
#include "game/cleaning/create_bush_code.h"
#include "game/cleaning/scatter_program.h"

namespace washday {

class CreateBushCode1 : public CreateBushCode {
 public:
  CreateBushCode1() : CreateBushCode(1) {}

  // The fixed scatter program of this variant.
  static ScatterProgram Program();

  static void Describe(engine::Fields<CreateBushCode1>& f) { DescribeBaker(f); }

 protected:
  void Scatter() override { RunCalls(Program().OrderedCalls()); }
};

}  // namespace washday
