#pragma once
// The per-slot arrays of a day's dirt field, one entry per slot 0 … 4095, each kept
// contiguous so that the washing step streams through them every frame. The root
// position of every patch is kept here too, one array per axis so that the reach
// test runs four slots at a time: patches move only when the field moves them, so
// the test never has to visit an object.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "game/leveldata/slots.h"

namespace engine {
class MeshRenderer;
}

namespace washday {

class DirtField {
 public:
  static constexpr int SLOT_MAX = SLOT_COUNT;
  // Slot statuses: no patch (empty, not placed or washed); too strong for the power;
  // washable; washed off and flying to the washer.
  static constexpr int STATUS_BUSH_NULL = 0;
  static constexpr int STATUS_BUSH_NON_ACTIVE = 1000;
  static constexpr int STATUS_BUSH_ACTIVE = 2000;
  static constexpr int STATUS_BUSH_STICK = 3000;

  std::vector<engine::ObjectRef> objectBush;
  std::vector<int> bush_on;
  std::vector<int> bush_type;
  std::vector<int32_t> bush_status;
  std::vector<float> bushX, bushY, bushZ;  // the root's world position
  std::vector<glm::vec3> vecTargetBushPosition;
  std::vector<glm::vec3> velocityForBushPosition;
  // The renderer of each patch's "mesh" child, which carries its look.
  std::vector<engine::Ref<engine::MeshRenderer>> bushMesh;
  // 1 for the slots the current washing step has to act on (see MarkAttention).
  std::vector<int32_t> attention;

  DirtField() { Clear(); }

  // Every slot empty: no objects, zero vectors and integers.
  void Clear();
  // Puts a placed patch into a slot with the given status; mesh carries its look.
  void Place(int slot, engine::Object& bush, engine::MeshRenderer* mesh, int type, int status);
  // Empties a slot whose patch is gone; its type stays for the record.
  void Remove(int slot);
  // The stored root position of a slot's patch.
  glm::vec3 PositionOf(int slot) const;
  // Moves a slot's patch root, keeping the stored position in step.
  void MoveTo(int slot, const glm::vec3& position);
  // Marks every flying patch and every washable one strictly within reach of point
  // (squared distance below rangeSquared) in `attention`; returns how many. One pass
  // without branches or lookups over the placed slots: on most frames it finds nothing
  // and the step is done.
  int MarkAttention(const glm::vec3& point, float rangeSquared);
  // The slots placed since the last Clear lie in [placedBegin(), placedEnd()); every slot
  // outside is empty, so a search over the field may look only there.
  int placedBegin() const { return placedBegin_; }
  int placedEnd() const { return placedEnd_; }

 private:
  // The span of slots placed since the last Clear (empty when begin >= end): the reach test
  // looks only there, since every slot outside it is empty.
  int placedBegin_ = SLOT_MAX;
  int placedEnd_ = 0;
};

}  // namespace washday
