#pragma once
// Dirt-layout baker 0, writing "data0.bytes": 48 calls, 4,320 attempts over 16 circle points: heaps of types 0 … 7.
#include "game/cleaning/create_bush_code.h"
#include "game/cleaning/scatter_program.h"

namespace washday {

class CreateBushCode0 : public CreateBushCode {
 public:
  CreateBushCode0() : CreateBushCode(0) {}

  // The fixed scatter program of this variant.
  static ScatterProgram Program();

  static void Describe(engine::Fields<CreateBushCode0>& f) { DescribeBaker(f); }

 protected:
  void Scatter() override { RunCalls(Program().OrderedCalls()); }
};

}  // namespace washday
