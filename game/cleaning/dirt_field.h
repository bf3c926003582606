#pragma once
// The per-slot arrays of a day's dirt field, one entry per slot 0 … 4095, each kept
// contiguous so that the washing step streams through them every frame. The root
// position of every patch is kept here too: patches move only when the field moves
// them, so the reach test never has to visit an object.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
}

namespace washday {

class DirtField {
 public:
  static constexpr int SLOT_MAX = 4096;
  // Slot statuses: no patch (empty, not placed or washed); too strong for the power;
  // washable; washed off and flying to the washer.
  static constexpr int STATUS_BUSH_NULL = 0;
  static constexpr int STATUS_BUSH_NON_ACTIVE = 1000;
  static constexpr int STATUS_BUSH_ACTIVE = 2000;
  static constexpr int STATUS_BUSH_STICK = 3000;

  std::vector<engine::ObjectRef> objectBush;
  std::vector<int> bush_on;
  std::vector<int> bush_type;
  std::vector<int> bush_status;
  std::vector<glm::vec3> bushPosition;
  std::vector<glm::vec3> vecTargetBushPosition;
  std::vector<glm::vec3> velocityForBushPosition;
  // The renderer of each patch's "mesh" child, which carries its look.
  std::vector<engine::Ref<engine::MeshRenderer>> bushMesh;

  DirtField() { Clear(); }

  // Every slot empty: no objects, zero vectors and integers.
  void Clear();
  // Puts a placed patch into a slot with the given status.
  void Place(int slot, engine::Object& bush, int type, int status);
  // Empties a slot whose patch is gone; its type stays for the record.
  void Remove(int slot);
  // Moves a slot's patch root, keeping the stored position in step.
  void MoveTo(int slot, const glm::vec3& position);
};

}  // namespace washday
