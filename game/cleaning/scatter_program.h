#pragma once
// A scatter program written the way its table reads: each row names circle
// points and the calls every one of them makes. The calls run by circle point
// in increasing order, and in row order within one point.
#include <initializer_list>
#include <vector>

#include "game/cleaning/scatter_call.h"

namespace washday {

// A call of a row before it is given its circle point.
struct PointCall {
  int type = 0;
  int attempts = 0;
  float radius = 0.0f;
  float height = 0.0f;
};

class ScatterProgram {
 public:
  // One call per type, paired in order with as many heights; attempts and radius shared.
  static std::vector<PointCall> Calls(std::initializer_list<int> types, int attempts, float radius,
                                      std::initializer_list<float> heights);

  // Every point of the row makes the calls, in their order.
  ScatterProgram& Row(std::initializer_list<int> points, const std::vector<PointCall>& calls);

  // The calls in the order they run.
  std::vector<ScatterCall> OrderedCalls() const;
  int TotalAttempts() const;
  // How many circle points the program needs: its highest point + 1.
  int PointCount() const;

 private:
  std::vector<ScatterCall> calls_;  // in row order
};

}  // namespace washday
