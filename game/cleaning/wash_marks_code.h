#pragma once
// What washing leaves behind on screen: the ground brightens where a patch came off
// (a clean mask over the day's ground, "SafeZone"), and a small burst of the patch's
// colour flies up where it came off.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/render/particle_system.h"
#include "game/cleaning/clean_mask.h"

namespace washday {

class WashMarksCode : public engine::Component {
 public:
  static constexpr int BURST_COUNT = 10;
  static constexpr float GROUND_HEIGHT = 0.3f;  // patches above this lie on props, not on the ground

  engine::Ref<engine::ParticleSystem> _burst;

  static void Describe(engine::Fields<WashMarksCode>& fields);

  // The ground under a patch reads clean from now on; patchScale is the scale of its
  // "mesh" child, whose blob is one unit across.
  void Clean(const glm::vec3& position, const glm::vec3& patchScale);
  // A burst of the patch's colour at the place it came off.
  void Burst(const glm::vec3& position, const engine::Color& color);

  // The mask over the current day's ground, once a patch has been washed on it.
  const std::optional<CleanMask>& mask() const { return mask_; }

 private:
  // Covers the day's ground with a fresh mask; false when the day has no ground plane.
  bool CoverGround();

  std::optional<CleanMask> mask_;
  engine::ObjectRef ground_;
};

}  // namespace washday
