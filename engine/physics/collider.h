#pragma once
// The base of every collider: a shape on an object that collides, or reports
// what enters it when it is a trigger. While enabled on an active object it
// takes part in the current PhysicsSystem; it follows the object's world
// position, rotation and scale.
#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/data/component_registry.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  // A trigger reports what enters and leaves it and blocks nothing. Switching leaves
  // every pair the collider is in and joins the world again in its new role.
  void SetTrigger(bool trigger);
  // The enabled rigid body on this object or on its nearest ancestor that has one;
  // null for a static collider. A collider moved under another body joins it when next enabled.
  Rigidbody* attachedRigidbody() const;
  int layer() const { return object().layer(); }
  // The world-space box around the collider as it is now; a point at the object's position
  // when it is not in the physics world.
  Bounds bounds() const;
  // While it takes part on its own (not in a body), the number of its latest making or
  // placing in the physics world (unique across scenes), else 0: a cache of query results
  // knows by it whether the collider is still where it was.
  uint64_t placement() const { return placement_; }
  // The geometry the physics world builds for this collider.
  virtual ColliderShape shape() const = 0;
  // Whether every edit of the shape goes through ShapeEdited: the physics then looks at a
  // still collider only after an edit. Others are looked at every step.
  virtual bool TellsShapeEdits() const { return false; }
  // Whether it is a walking capsule (CharacterController), which stands alone as a kinematic object.
  virtual bool IsWalkingCapsule() const { return false; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Called by the setters of a type that tells its shape edits.
  void ShapeEdited();
  // The fields every collider type reads from scene files.
  template <class T>
  static void DescribeCollider(Fields<T>& f) {
    f.Field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger_));
  }

 private:
  friend struct ColliderEntry;
  friend class PhysicsScene;
  bool isTrigger_ = false;
  uint64_t placement_ = 0;
};

}  // namespace engine
