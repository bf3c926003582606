#pragma once
// The colliders the physics scene looks at again before its next step: new ones, reshaped
// ones and those an edit up their transform chain may have moved. Each is listed once. They
// come out in the order of the scene's own list, which does not depend on addresses, so the
// objects rebuilt in a step join Bullet's world in the same order in every run.
#include <vector>

#include "engine/core/transform_watch.h"

namespace engine {

struct ColliderEntry;

class ChangedColliders {
 public:
  void Add(ColliderEntry& entry);
  void Remove(ColliderEntry& entry);
  // Every listed entry by its place in the scene's list; the list is empty afterwards.
  const std::vector<ColliderEntry*>& Take();

 private:
  std::vector<ColliderEntry*> listed_;
  std::vector<ColliderEntry*> taken_;
};

// Lists an entry among the changed colliders at each edit up its collider's transform chain.
class ColliderWatch final : public TransformWatch {
 public:
  void Follow(Transform& transform, ColliderEntry& entry, ChangedColliders& changed);

 private:
  void OnTransformChanged() override;
  ColliderEntry* entry_ = nullptr;
  ChangedColliders* changed_ = nullptr;
};

}  // namespace engine
