#pragma once
// A box-shaped collider centred on `center`, with edge lengths `size` before scaling.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  const glm::vec3& size() const { return size_; }
  void SetCenter(const glm::vec3& center);
  void SetSize(const glm::vec3& size);

  ColliderShape shape() const override;
  bool TellsShapeEdits() const override { return true; }
  static void Describe(Fields<BoxCollider>& f);

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace engine
