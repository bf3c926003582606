#pragma once
// The physics of the world on Bullet. Colliders and rigid bodies register
// while they are enabled; every fixed step pushes the poses that code changed,
// steps the simulation once, writes the moving bodies back to their objects
// and delivers trigger enters and leaves. Construct it before the scenes
// whose colliders it should simulate; the newest one is Current().
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/system.h"
#include "engine/physics/join_order.h"

namespace engine {

class Collider;
class PhysicsScene;
class Rigidbody;
class TriggerTracker;

class PhysicsSystem : public System {
 public:
  // Spread order unless a simulation must give the results it gave before (see JoinOrder).
  explicit PhysicsSystem(JoinOrder order = JoinOrder::Spread);
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;
  ~PhysicsSystem() override;

  // The system colliders register with; there is one at a time.
  static PhysicsSystem& Current();
  static bool HasCurrent();

  // Metres per second squared; (0, -9.81, 0) unless set.
  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  void FixedStep(World& world, float dt) override;

  // Called by the components from OnEnable and OnDisable. Unregistering a collider
  // first leaves every trigger pair it is in.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& rigidbody);
  void Unregister(Rigidbody& rigidbody);
  // Rebuilds a collider's shape and pose now instead of at the next step.
  void Refresh(Collider& collider);

  // The Bullet side, for the module's own components and queries.
  PhysicsScene& scene() { return *scene_; }

 private:
  std::unique_ptr<PhysicsScene> scene_;
  std::unique_ptr<TriggerTracker> triggers_;
};

}  // namespace engine
