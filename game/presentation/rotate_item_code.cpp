#include "game/presentation/rotate_item_code.h"

#include <cmath>

namespace washday {

void RotateItemCode::Describe(engine::Fields<RotateItemCode>& fields) {
  fields.Field("speed", &RotateItemCode::speed)
      .Field("distance", &RotateItemCode::distance)
      .Field("frequency", &RotateItemCode::frequency);
}

void RotateItemCode::Start() { initialPosition = transform().position(); }

void RotateItemCode::Update() {
  const engine::Time& time = world().time();
  transform().Rotate({0.0f, speed * time.deltaTime, 0.0f});
  // The bob follows the time since start, so items bob in phase whenever they appeared.
  glm::vec3 position = transform().position();
  position.y = initialPosition.y + distance * std::sin(static_cast<float>(time.time) * frequency);
  transform().SetPosition(position);
}

}  // namespace washday
