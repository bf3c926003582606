/*
 * Forwards registration and settings to one PhysicsScene and drives its fixed step. The trigger
 * tracker is built from the scene, so scene_ has to be declared, and thus constructed, before
 * triggers_. A global pointer names the newest system.
 */
#include "engine/physics/physics_system.h"

#include <cassert>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/trigger_tracker.h"

namespace engine {
namespace {

PhysicsSystem* g_current = nullptr;

}  // namespace

PhysicsSystem::PhysicsSystem(JoinOrder order)
    : scene_(std::make_unique<PhysicsScene>(order)), triggers_(std::make_unique<TriggerTracker>(*scene_)) {
  // A newer system takes over from an older one. Destroying the newer one leaves no current
  // system, even while the older still lives.
  g_current = this;
}

PhysicsSystem::~PhysicsSystem() {
  // An older system that dies late must not clear the pointer of its successor.
  if (g_current == this) g_current = nullptr;
}

PhysicsSystem& PhysicsSystem::Current() {
  assert(g_current && "no physics system");
  return *g_current;
}

bool PhysicsSystem::HasCurrent() { return g_current != nullptr; }

glm::vec3 PhysicsSystem::gravity() const { return scene_->gravity(); }

void PhysicsSystem::SetGravity(const glm::vec3& gravity) { scene_->SetGravity(gravity); }

void PhysicsSystem::FixedStep(World& world, float dt) {
  scene_->PushChanges();
  scene_->Step(dt);
  scene_->PullPoses();
  // Triggers see where everything is after the step, including bodies that just moved.
  triggers_->Update(world);
}

void PhysicsSystem::Register(Collider& collider) { scene_->Add(collider); }

void PhysicsSystem::Unregister(Collider& collider) {
  // Forget runs while the scene still has the collider's entry, so Remove comes last.
  if (!scene_->Find(collider)) return;
  triggers_->Forget(collider, collider.world());
  scene_->Remove(collider);
}

void PhysicsSystem::Register(Rigidbody& rigidbody) { scene_->Add(rigidbody); }

void PhysicsSystem::Unregister(Rigidbody& rigidbody) { scene_->Remove(rigidbody); }

void PhysicsSystem::Refresh(Collider& collider) {
  if (ColliderEntry* entry = scene_->Find(collider)) scene_->Refresh(*entry);
}

}  // namespace engine
