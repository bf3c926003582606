/*
 * Lists changed entries, each keeping its own index in changedAt (-1 when unlisted), so adding and
 * removing need no search. A ColliderWatch adds its entry on a transform change, and Take hands
 * over the sorted batch.
 */
#include "engine/physics/changed_colliders.h"

#include <algorithm>

#include "engine/physics/collider_entry.h"

namespace engine {

void ChangedColliders::Add(ColliderEntry& entry) {
  if (entry.changedAt >= 0) return;
  entry.changedAt = static_cast<int>(listed_.size());
  listed_.push_back(&entry);
}

void ChangedColliders::Remove(ColliderEntry& entry) {
  if (entry.changedAt < 0) return;
  // The last entry fills the gap: removing A from A, B, C leaves C, B. Take sorts later, so order
  // may break here.
  ColliderEntry* last = listed_.back();
  listed_[static_cast<size_t>(entry.changedAt)] = last;
  last->changedAt = entry.changedAt;
  listed_.pop_back();
  // Must come last: if the entry was itself the last one, its old index has just been written
  // back.
  entry.changedAt = -1;
}

const std::vector<ColliderEntry*>& ChangedColliders::Take() {
  // The returned batch lasts until the next Take; entries added meanwhile go into listed_.
  taken_.swap(listed_);
  listed_.clear();
  for (ColliderEntry* entry : taken_) entry->changedAt = -1;
  std::sort(taken_.begin(), taken_.end(),
            [](const ColliderEntry* a, const ColliderEntry* b) { return a->listedAt < b->listedAt; });
  return taken_;
}

void ColliderWatch::Follow(Transform& transform, ColliderEntry& entry, ChangedColliders& changed) {
  entry_ = &entry;
  changed_ = &changed;
  Watch(transform);
}

void ColliderWatch::OnTransformChanged() { changed_->Add(*entry_); }

}  // namespace engine
