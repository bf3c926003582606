#include "game/cleaning/dummy_bush.h"

#include <array>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace washday {

float DummyBush::Width(int type) {
  static constexpr std::array<float, 4> kWidths = {0.4f, 0.55f, 0.7f, 0.9f};
  return kWidths[static_cast<size_t>(((type % 4) + 4) % 4)];  // the size class, also of a negative kind
}

engine::Object& DummyBush::Create(engine::World& world, int type, const glm::vec3& position, const glm::quat& rotation,
                                  const glm::vec3& scale) {
  engine::Object& dummy = world.CreateObject("DummyBush");
  dummy.SetLayer(kLayer);
  dummy.transform().SetPosition(position);
  dummy.transform().SetRotation(rotation);
  dummy.transform().SetLocalScale(scale);
  // The body first: a collider added before it would enter the world as a static one and move over.
  dummy.AddComponent<engine::Rigidbody>();
  const float width = Width(type);
  dummy.AddComponent<engine::BoxCollider>().SetSize({width, kThickness, width});
  return dummy;
}

}  // namespace washday
