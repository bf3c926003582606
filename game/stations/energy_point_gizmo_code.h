#pragma once
// The level editor's marker of an energy put point: a red sphere of radius 0.5 at the
// point while it is active. The game never draws it; it has no run-time behaviour.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/color.h"
#include "engine/data/component_registry.h"

namespace washday {

class EnergyPointGizmoCode : public engine::Component {
 public:
  static constexpr float RADIUS = 0.5f;

  struct Sphere {
    glm::vec3 center{0.0f};
    float radius = RADIUS;
    engine::Color color;
  };

  // The sphere an editor view draws for this point; nothing while the point is inactive.
  std::optional<Sphere> OnDrawGizmos() const;
};

}  // namespace washday
