#pragma once
// The baseline the dirt field's per-slot arrays are measured against: one heap object per
// patch that keeps its own state and washes itself through a virtual Update, walked as a
// list the way a component per patch would be. Each patch does the washing step's work:
// the reach and tank tests, the wash-off (collider off, zoom-out clip, vibration, sound,
// clean mark), the flight to the washer and the landing in the tank.
#include <cstddef>
#include <memory>
#include <vector>

namespace washday {
class GameCode;
}

namespace washday::bench {

struct WashStep;

// One patch of the baseline, on the heap.
class Patch {
 public:
  virtual ~Patch() = default;
  // One washing step of this patch; false once it has landed and is gone.
  virtual bool Update(WashStep& step) = 0;
};

class PerObjectPatches {
 public:
  // In slot order, the allocator's best case, neighbours in the list sit side by side in
  // memory; shuffled (a fixed order), they lie scattered as on a heap that has been in use.
  enum class Allocation { InSlotOrder, Shuffled };

  explicit PerObjectPatches(Allocation allocation) : allocation_(allocation) {}
  // One heap object for every patch of the game's field, walked in slot order.
  void TakeFrom(GameCode& game);
  // One washing step: every patch updated, the landed ones dropped from the list.
  void Step();
  size_t size() const { return patches_.size(); }

 private:
  Allocation allocation_;
  GameCode* game_ = nullptr;
  std::vector<std::unique_ptr<Patch>> patches_;
};

}  // namespace washday::bench
