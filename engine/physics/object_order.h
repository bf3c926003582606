#pragma once
// The order Bullet's world would keep its objects in if the still ones (static colliders and
// triggers, which sit in the broadphase alone) were in its list too: there, removing an
// object moves the last one into its place. The simulation follows that list, so the objects
// that are in it are kept in this order, and a fixed-step run goes as it always went.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

namespace engine {

class ObjectOrder {
 public:
  // Every object the world gets, in the list or not, as it joins or leaves; an object's
  // place is kept in its user index 2.
  void Add(btCollisionObject& object);
  void Remove(btCollisionObject& object);
  // Puts the world's list in this order if an addition or removal may have changed it.
  void Apply(btCollisionWorld& world);

 private:
  std::vector<btCollisionObject*> order_;
  bool changed_ = false;
};

}  // namespace engine
