#pragma once
// The pose part shared by a baker record and a day-layout record: a patch type
// and a world position and rotation, in doubles as the files store them.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace washday {

struct PoseRecord {
  static constexpr int32_t kEmptyType = -1;

  int32_t type = kEmptyType;  // patch type; kEmptyType for a slot without a patch
  glm::dvec3 position{0.0};
  glm::dquat rotation{0.0, 0.0, 0.0, 0.0};  // w, x, y, z; all zero in an empty slot

  bool empty() const { return type == kEmptyType; }
  bool operator==(const PoseRecord&) const = default;
};

}  // namespace washday
