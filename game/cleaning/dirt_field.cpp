#include "game/cleaning/dirt_field.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace washday {
namespace {

// Slots the reach test takes at once: a fixed count lets the compiler test several slots
// per instruction without a remainder loop.
constexpr int kBlock = 64;
static_assert(DirtField::SLOT_MAX % kBlock == 0);

// The body of MarkAttention over one block of raw arrays: unaliased parameters and one
// width throughout let the compiler test four slots at a time. An empty slot has status
// STATUS_BUSH_NULL (bush_on 0), so it is never marked.
int MarkBlock(const int32_t* __restrict status, const float* __restrict x, const float* __restrict y,
              const float* __restrict z, int32_t* __restrict marks, glm::vec3 point, float rangeSquared) {
  int count = 0;
  for (int i = 0; i < kBlock; ++i) {
    const float dx = x[i] - point.x;
    const float dy = y[i] - point.y;
    const float dz = z[i] - point.z;
    const int32_t inReach = dx * dx + dy * dy + dz * dz < rangeSquared;
    const int32_t mark =
        (status[i] == DirtField::STATUS_BUSH_STICK) | ((status[i] == DirtField::STATUS_BUSH_ACTIVE) & inReach);
    marks[i] = mark;
    count += mark;
  }
  return count;
}

}  // namespace

void DirtField::Clear() {
  const auto slots = static_cast<size_t>(SLOT_MAX);
  objectBush.assign(slots, engine::ObjectRef{});
  bush_on.assign(slots, 0);
  bush_type.assign(slots, 0);
  bush_status.assign(slots, STATUS_BUSH_NULL);
  bushX.assign(slots, 0.0f);
  bushY.assign(slots, 0.0f);
  bushZ.assign(slots, 0.0f);
  vecTargetBushPosition.assign(slots, glm::vec3(0.0f));
  velocityForBushPosition.assign(slots, glm::vec3(0.0f));
  bushMesh.assign(slots, engine::Ref<engine::MeshRenderer>{});
  attention.assign(slots, 0);
  placedBegin_ = SLOT_MAX;
  placedEnd_ = 0;
}

void DirtField::Place(int slot, engine::Object& bush, engine::MeshRenderer* mesh, int type, int status) {
  const auto i = static_cast<size_t>(slot);
  objectBush[i] = bush;
  bush_on[i] = 1;
  bush_type[i] = type;
  bush_status[i] = status;
  const glm::vec3 position = bush.transform().position();
  bushX[i] = position.x;
  bushY[i] = position.y;
  bushZ[i] = position.z;
  bushMesh[i] = mesh;
  placedBegin_ = std::min(placedBegin_, slot);
  placedEnd_ = std::max(placedEnd_, slot + 1);
}

void DirtField::Remove(int slot) {
  const auto i = static_cast<size_t>(slot);
  objectBush[i] = engine::ObjectRef{};
  bushMesh[i] = nullptr;
  bush_on[i] = 0;
  bush_status[i] = STATUS_BUSH_NULL;
}

glm::vec3 DirtField::PositionOf(int slot) const {
  const auto i = static_cast<size_t>(slot);
  return {bushX[i], bushY[i], bushZ[i]};
}

void DirtField::MoveTo(int slot, const glm::vec3& position) {
  const auto i = static_cast<size_t>(slot);
  bushX[i] = position.x;
  bushY[i] = position.y;
  bushZ[i] = position.z;
  if (engine::Object* bush = objectBush[i].get()) bush->transform().SetPosition(position);
}

// Slots outside the blocks of the placed span are empty since the last Clear, so their
// marks stay 0.
int DirtField::MarkAttention(const glm::vec3& point, float rangeSquared) {
  int count = 0;
  for (int first = placedBegin_ / kBlock * kBlock; first < placedEnd_; first += kBlock) {
    const auto i = static_cast<size_t>(first);
    count += MarkBlock(bush_status.data() + i, bushX.data() + i, bushY.data() + i, bushZ.data() + i,
                       attention.data() + i, point, rangeSquared);
  }
  return count;
}

}  // namespace washday
