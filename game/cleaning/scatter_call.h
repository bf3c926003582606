#pragma once
// One Create call of a baker's scatter program: `attempts` dummies of `type`
// dropped inside a circle of `radius` around circle point `point`, `height` above it.

namespace washday {

struct ScatterCall {
  int point = 0;
  int type = 0;
  int attempts = 0;
  float radius = 0.0f;
  float height = 0.0f;
  bool operator==(const ScatterCall&) const = default;
};

}  // namespace washday
