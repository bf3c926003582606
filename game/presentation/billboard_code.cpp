/*
 * Copies the rotation of the object named "Billboard Camera"; without that object the label keeps
 * its last rotation.
 */
#include "game/presentation/billboard_code.h"

namespace washday {

void BillboardCode::LateUpdate() {
  if (engine::Object* camera = world().Find("Billboard Camera"))
    transform().SetRotation(camera->transform().rotation());
}

}  // namespace washday
