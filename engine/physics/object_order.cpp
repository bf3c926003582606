/*
 * Mirrors joins and leaves in a list of its own, with each object's index stored in the object,
 * and sorts the world's list by those indexes when it may have gone out of step.
 */
#include "engine/physics/object_order.h"

#include <algorithm>

namespace engine {
namespace {

bool Listed(const btCollisionObject& object) { return object.getWorldArrayIndex() >= 0; }

}  // namespace

void ObjectOrder::Add(btCollisionObject& object) {
  object.setUserIndex2(static_cast<int>(order_.size()));
  order_.push_back(&object);
  changed_ = changed_ || Listed(object);
}

// The object must have been added, since its stored index is used unchecked. Removing B from A B C
// D gives A D C.
void ObjectOrder::Remove(btCollisionObject& object) {
  const auto at = static_cast<size_t>(object.getUserIndex2());
  btCollisionObject* last = order_.back();
  order_[at] = last;
  last->setUserIndex2(static_cast<int>(at));
  order_.pop_back();
  // Comes after the last object's index is written: when the object is itself the last, it must
  // still end at -1.
  object.setUserIndex2(-1);
  // The world's own removal moves its last object likewise, and this one's last may be in its list.
  changed_ = changed_ || Listed(object) || Listed(*last);
}

void ObjectOrder::Apply(btCollisionWorld& world) {
  if (!changed_) return;
  changed_ = false;
  btCollisionObjectArray& objects = world.getCollisionObjectArray();
  std::vector<btCollisionObject*> sorted(static_cast<size_t>(objects.size()));
  for (int i = 0; i < objects.size(); ++i) sorted[static_cast<size_t>(i)] = objects[i];
  std::sort(sorted.begin(), sorted.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return a->getUserIndex2() < b->getUserIndex2();
  });
  for (int i = 0; i < objects.size(); ++i) {
    objects[i] = sorted[static_cast<size_t>(i)];
    // Bullet finds an object in its list by this index on removal, so it has to follow the sort.
    objects[i]->setWorldArrayIndex(i);
  }
}

}  // namespace engine
