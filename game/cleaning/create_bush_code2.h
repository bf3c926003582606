#pragma once
// Dirt-layout baker 2, writing "data2.bytes": 59 calls, 3,490 attempts over 22 circle points: types 0 … 15.
#include "game/cleaning/create_bush_code.h"
#include "game/cleaning/scatter_program.h"

namespace washday {

class CreateBushCode2 : public CreateBushCode {
 public:
  CreateBushCode2() : CreateBushCode(2) {}

  // The fixed scatter program of this variant.
  static ScatterProgram Program();

  static void Describe(engine::Fields<CreateBushCode2>& f) { DescribeBaker(f); }

 protected:
  void Scatter() override { RunCalls(Program().OrderedCalls()); }
};

}  // namespace washday
