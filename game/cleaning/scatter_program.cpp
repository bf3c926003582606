/*
 * Builds a flat list of scatter calls from table rows. Calls makes a row's list, Row copies it to
 * the named points and returns the program for chaining, and OrderedCalls sorts a copy for
 * running. The stored list stays in row order.
 */
#include "game/cleaning/scatter_program.h"

#include <algorithm>
#include <stdexcept>

namespace washday {

std::vector<PointCall> ScatterProgram::Calls(std::initializer_list<int> types, int attempts, float radius,
                                             std::initializer_list<float> heights) {
  // Checked first because the loop below steps through heights without a bound of its own.
  if (types.size() != heights.size()) throw std::invalid_argument("a scatter row pairs each type with one height");
  std::vector<PointCall> calls;
  const float* height = heights.begin();
  for (int type : types) calls.push_back({type, attempts, radius, *height++});
  return calls;
}

ScatterProgram& ScatterProgram::Row(std::initializer_list<int> points, const std::vector<PointCall>& calls) {
  for (int point : points) {
    for (const PointCall& call : calls) calls_.push_back({point, call.type, call.attempts, call.radius, call.height});
  }
  return *this;
}

std::vector<ScatterCall> ScatterProgram::OrderedCalls() const {
  std::vector<ScatterCall> ordered = calls_;
  // Must be stable: with points 2, 0, 0 the two calls of point 0 keep their row order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ScatterCall& a, const ScatterCall& b) { return a.point < b.point; });
  return ordered;
}

int ScatterProgram::TotalAttempts() const {
  int attempts = 0;
  for (const ScatterCall& call : calls_) attempts += call.attempts;
  return attempts;
}

int ScatterProgram::PointCount() const {
  // Starting at -1 makes an empty program need 0 points.
  int highest = -1;
  for (const ScatterCall& call : calls_) highest = std::max(highest, call.point);
  return highest + 1;
}

}  // namespace washday
