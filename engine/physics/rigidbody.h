#pragma once
// A body moved by the physics world: gravity, forces, contacts. Its shape is
// made of the colliders on its object and the children below it. A kinematic
// body is moved only by code (MovePosition, MoveRotation or its transform) and
// pushes dynamic bodies out of its way. Settings are read again before each
// step and before every call below, so they may be changed at any time.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/data/component_registry.h"

namespace engine {

enum class ForceMode {
  Force,           // newtons, applied over the next step
  Acceleration,    // like Force, but independent of mass
  Impulse,         // newton-seconds, changes the velocity at once
  VelocityChange,  // like Impulse, but independent of mass
};

// Bits of Rigidbody::constraints: axes the simulation may not move or turn the body along.
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

class Rigidbody : public Component {
 public:
  float mass = 1.0f;          // kilograms
  float drag = 0.0f;          // share of the velocity lost per second, as a rate
  float angularDrag = 0.05f;  // the same for turning
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = kFreezeNone;

  // Metres per second; a body that is not simulated keeps what it is given.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& angularVelocity);

  // Pushes the body through its centre; kinematic bodies are not affected.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // Turns the body about world axes; Impulse and VelocityChange are angular impulses.
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // Moves a kinematic body there during the next step, pushing what is in the way;
  // a dynamic body is placed there.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);
  // Whether the simulation has put the body to rest until something touches it.
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Fields<Rigidbody>& f);

 private:
  friend class PhysicsScene;  // hands these over when the body starts or stops being simulated
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
};

}  // namespace engine
