/*
 * Passes a component's calls on to the Bullet body that simulates it in the current physics scene.
 * Setters, forces and moves first drop input that is not finite, then ask Simulated for the body,
 * which also brings its settings up to date. Without a body, velocities live in the component's
 * own fields, moves go straight to the transform, and forces and torques are lost. Enabling and
 * disabling the component registers and unregisters it with the physics system.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

// The Bullet body when it simulates, with the component's current settings given to it.
btRigidBody* Simulated(const Rigidbody& rigidbody) {
  if (!PhysicsSystem::HasCurrent()) return nullptr;
  PhysicsScene& scene = PhysicsSystem::Current().scene();
  BodyEntry* entry = scene.Find(rigidbody);
  // ApplySettings runs before the body is read, so the pointer is the one in place afterwards;
  // null tells callers to take their fallback.
  return entry && scene.ApplySettings(*entry) ? entry->body.get() : nullptr;
}

// Bullet does not survive values that are not numbers; such a call is logged and dropped.
bool Accept(bool finite, const Rigidbody& rigidbody, const char* call) {
  if (finite) return true;
  Log::Warning(std::string("Rigidbody.") + call + " of \"" + rigidbody.name() + "\" ignored: not a number");
  return false;
}

}  // namespace

glm::vec3 Rigidbody::velocity() const {
  const btRigidBody* body = Simulated(*this);
  return body ? ToGlm(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (!Accept(IsFinite(velocity), *this, "SetVelocity")) return;
  // Stored even without a body, since velocity() then answers from this field.
  velocity_ = velocity;
  if (btRigidBody* body = Simulated(*this)) {
    body->setLinearVelocity(ToBullet(velocity));
    // Bullet does not integrate a sleeping body, so without waking it the new velocity would have
    // no effect yet.
    body->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  const btRigidBody* body = Simulated(*this);
  return body ? ToGlm(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
  if (!Accept(IsFinite(angularVelocity), *this, "SetAngularVelocity")) return;
  angularVelocity_ = angularVelocity;
  if (btRigidBody* body = Simulated(*this)) {
    body->setAngularVelocity(ToBullet(angularVelocity));
    body->activate(true);
  }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!Accept(IsFinite(force), *this, "AddForce")) return;
  btRigidBody* body = Simulated(*this);
  if (!body || body->isKinematicObject()) return;
  const btVector3 f = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Multiplies by the mass, which Bullet divides out again: at 2 kg the inverse is 0.5, so 3
      // becomes 6 newtons and speeds the body up by 3.
      body->applyCentralForce(f / body->getInvMass());
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Forces and impulses pass through the linear factor inside Bullet, but a velocity set
      // directly does not, so it is applied here to keep locked axes still.
      body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
      break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!Accept(IsFinite(torque), *this, "AddTorque")) return;
  btRigidBody* body = Simulated(*this);
  if (!body || body->isKinematicObject()) return;
  const btVector3 t = ToBullet(torque);
  // Bullet stores only the inverse inertia; inverting it back lets the mass-independent modes
  // cancel it. With an inertia of 2 about an axis, a request of 3 becomes a torque of 6, which
  // turns into 3 again.
  const btMatrix3x3 inertia = body->getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body->applyTorque(inertia * t);
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body->applyTorqueImpulse(inertia * t);
      break;
  }
  body->activate(true);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  if (!Accept(IsFinite(position), *this, "MovePosition")) return;
  // Only the target is left on the entry here. Simulated has just found that entry, so the second
  // Find needs no null check.
  if (Simulated(*this)) PhysicsSystem::Current().scene().Find(*this)->movePosition = position;
  else transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  if (!Accept(IsFinite(rotation), *this, "MoveRotation")) return;
  if (Simulated(*this)) PhysicsSystem::Current().scene().Find(*this)->moveRotation = rotation;
  else transform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = Simulated(*this);
  // Without a body the answer is false, as it is for kinematic bodies whatever their activation
  // state.
  return body && !body->isKinematicObject() && !body->isActive();
}

void Rigidbody::OnEnable() {
  if (PhysicsSystem::HasCurrent()) PhysicsSystem::Current().Register(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsSystem::HasCurrent()) PhysicsSystem::Current().Unregister(*this);
}

void Rigidbody::Describe(Fields<Rigidbody>& f) {
  f.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints);
}

}  // namespace engine
