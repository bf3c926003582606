#pragma once
// Dirt-layout baker 3, writing "data3.bytes": 68 calls, 4,200 attempts over 21 circle points: types 0 … 19.
#include "game/cleaning/create_bush_code.h"
#include "game/cleaning/scatter_program.h"

namespace washday {

class CreateBushCode3 : public CreateBushCode {
 public:
  CreateBushCode3() : CreateBushCode(3) {}

  // The fixed scatter program of this variant.
  static ScatterProgram Program();

  static void Describe(engine::Fields<CreateBushCode3>& f) { DescribeBaker(f); }

 protected:
  void Scatter() override { RunCalls(Program().OrderedCalls()); }
};

}  // namespace washday
