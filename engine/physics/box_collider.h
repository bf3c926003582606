#pragma once
// A box-shaped collider centred on `center`, with edge lengths `size` before scaling.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  ColliderShape shape() const override;
  bool StillShaped(const ColliderShape& earlier) const override;
  static void Describe(Fields<BoxCollider>& f);
};

}  // namespace engine
