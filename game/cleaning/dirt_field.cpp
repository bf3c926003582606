#include "game/cleaning/dirt_field.h"

#include "engine/render/mesh_renderer.h"

namespace washday {

void DirtField::Clear() {
  const auto slots = static_cast<size_t>(SLOT_MAX);
  objectBush.assign(slots, engine::ObjectRef{});
  bush_on.assign(slots, 0);
  bush_type.assign(slots, 0);
  bush_status.assign(slots, STATUS_BUSH_NULL);
  bushPosition.assign(slots, glm::vec3(0.0f));
  vecTargetBushPosition.assign(slots, glm::vec3(0.0f));
  velocityForBushPosition.assign(slots, glm::vec3(0.0f));
  bushMesh.assign(slots, engine::Ref<engine::MeshRenderer>{});
}

void DirtField::Place(int slot, engine::Object& bush, int type, int status) {
  const auto i = static_cast<size_t>(slot);
  objectBush[i] = bush;
  bush_on[i] = 1;
  bush_type[i] = type;
  bush_status[i] = status;
  bushPosition[i] = bush.transform().position();
  engine::Object* mesh = bush.FindChild("mesh");
  bushMesh[i] = mesh ? mesh->GetComponent<engine::MeshRenderer>() : nullptr;
}

void DirtField::Remove(int slot) {
  const auto i = static_cast<size_t>(slot);
  objectBush[i] = engine::ObjectRef{};
  bushMesh[i] = nullptr;
  bush_on[i] = 0;
  bush_status[i] = STATUS_BUSH_NULL;
}

void DirtField::MoveTo(int slot, const glm::vec3& position) {
  const auto i = static_cast<size_t>(slot);
  bushPosition[i] = position;
  if (engine::Object* bush = objectBush[i].get()) bush->transform().SetPosition(position);
}

}  // namespace washday
