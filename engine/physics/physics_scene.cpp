// The Bullet world, and registration of colliders.
#include "engine/physics/physics_scene.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr int kAll = btBroadphaseProxy::AllFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;

// Collision flags, broadphase group and mask of a collider's own object. Static
// objects never pair with each other; triggers pair with nothing in the broadphase
// because the trigger pass finds their overlaps itself.
struct ObjectSetup {
  int flags;
  int group;
  int mask;
  int activation;
};

ObjectSetup SetupFor(ColliderRole role) {
  switch (role) {
    case ColliderRole::Trigger:
      return {btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE,
              btBroadphaseProxy::SensorTrigger, 0, ISLAND_SLEEPING};
    case ColliderRole::Controller:
      return {btCollisionObject::CF_KINEMATIC_OBJECT, kKinematic, kAll ^ (kStatic | kKinematic), DISABLE_DEACTIVATION};
    default:
      return {btCollisionObject::CF_STATIC_OBJECT, kStatic, kAll ^ kStatic, ISLAND_SLEEPING};
  }
}

// Walking capsules and triggers stand alone even below a body; other colliders join the body.
ColliderRole RoleOf(const Collider& collider, const BodyEntry* body) {
  if (collider.IsWalkingCapsule()) return ColliderRole::Controller;
  if (collider.isTrigger()) return ColliderRole::Trigger;
  return body ? ColliderRole::BodyPart : ColliderRole::Static;
}

// 0 … count-1 in bit-reversed order of their binary digits, or as they come.
std::vector<size_t> JoiningOrder(size_t count, JoinOrder order) {
  std::vector<size_t> indexes(count);
  std::iota(indexes.begin(), indexes.end(), size_t{0});
  if (order == JoinOrder::Registration) return indexes;
  int bits = 0;
  while ((size_t{1} << bits) < count) ++bits;
  indexes.clear();
  for (size_t i = 0; i < (size_t{1} << bits); ++i) {
    size_t reversed = 0;
    for (int b = 0; b < bits; ++b) reversed |= ((i >> b) & 1u) << (bits - 1 - b);
    if (reversed < count) indexes.push_back(reversed);
  }
  return indexes;
}

// Bullet's box tree. In spread order it finds new pairs in the step rather than at each
// insertion: a thousand colliders joining at once then cost one pass over the tree
// instead of a search per collider.
std::unique_ptr<btBroadphaseInterface> NewBroadphase(JoinOrder order) {
  auto broadphase = std::make_unique<btDbvtBroadphase>();
  broadphase->m_deferedcollide = order == JoinOrder::Spread;
  return broadphase;
}

}  // namespace

PhysicsScene::PhysicsScene(JoinOrder order)
    : order_(order),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(NewBroadphase(order)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Static objects are re-boxed only when they move, not every step.
  world_->setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() {
  // The world must let go of every object before the entries that own them go.
  for (auto& [collider, entry] : colliders_) DetachOwnObject(entry);
  for (BodyEntry* body : listedBodies_) RemoveBodyFromWorld(*body);
}

btDiscreteDynamicsWorld& PhysicsScene::world() {
  AddWaiting();
  objectOrder_.Apply(*world_);
  return *world_;
}

glm::vec3 PhysicsScene::gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsScene::SetGravity(const glm::vec3& gravity) { world_->setGravity(ToBullet(gravity)); }

void PhysicsScene::Add(Collider& collider) {
  const auto [it, added] = colliders_.try_emplace(&collider);
  if (!added) return;
  ColliderEntry& entry = it->second;
  entry.collider = &collider;
  Rebuild(entry, collider.shape(), Pose::SafeOf(collider.transform()));
  entry.listedAt = listed_.size();
  listed_.push_back(&entry);

  // Without a registered body there is none to join, and the search up the chain is skipped.
  Rigidbody* rigidbody = bodies_.empty() ? nullptr : collider.attachedRigidbody();
  BodyEntry* body = rigidbody ? Find(*rigidbody) : nullptr;
  entry.role = RoleOf(collider, body);
  if (entry.role == ColliderRole::Trigger) triggers_.push_back(&entry);
  new_.push_back(&entry);
  entry.watch.Follow(collider.transform(), entry, changed_);
  changed_.Add(entry);
  if (!collider.TellsShapeEdits()) polled_.push_back(&entry);
  if (entry.role == ColliderRole::BodyPart) AttachToBody(entry, *body);
  else AttachOwnObject(entry);
}

void PhysicsScene::Remove(Collider& collider) {
  auto it = colliders_.find(&collider);
  if (it == colliders_.end()) return;
  ColliderEntry& entry = it->second;
  collider.placement_ = 0;
  if (entry.body) DetachFromBody(entry);
  else DetachOwnObject(entry);
  std::erase(triggers_, &entry);
  std::erase(new_, &entry);
  std::erase(polled_, &entry);
  changed_.Remove(entry);
  listed_[entry.listedAt] = listed_.back();
  listed_[entry.listedAt]->listedAt = entry.listedAt;
  listed_.pop_back();
  colliders_.erase(it);
}

ColliderEntry* PhysicsScene::Find(const Collider& collider) {
  auto it = colliders_.find(&collider);
  return it == colliders_.end() ? nullptr : &it->second;
}

void PhysicsScene::AttachOwnObject(ColliderEntry& entry) {
  if (!entry.built.shape) return;  // nothing to collide with, e.g. an empty mesh
  const ObjectSetup setup = SetupFor(entry.role);
  btCollisionObject* object = &entry.object.emplace();
  object->setCollisionShape(entry.built.shape.get());
  object->setWorldTransform(entry.PlacementAt(entry.pose));
  entry.MarkPlaced();
  object->setCollisionFlags(setup.flags);
  object->forceActivationState(setup.activation);
  object->setUserIndex(static_cast<int>(ObjectKind::Collider));
  object->setUserPointer(&entry);
  entry.waitingAt = static_cast<int>(waiting_.size());
  waiting_.push_back(&entry);
}

void PhysicsScene::DetachOwnObject(ColliderEntry& entry) {
  if (!entry.object) return;
  if (entry.waitingAt >= 0) {
    ColliderEntry* last = waiting_.back();
    waiting_[static_cast<size_t>(entry.waitingAt)] = last;
    last->waitingAt = entry.waitingAt;
    waiting_.pop_back();
    entry.waitingAt = -1;
  } else {
    Leave(entry);
  }
  entry.object.reset();
}

void PhysicsScene::Join(ColliderEntry& entry) {
  const ObjectSetup setup = SetupFor(entry.role);
  btCollisionObject& object = *entry.object;
  if (!InBroadphaseOnly(entry.role)) {
    world_->addCollisionObject(&object, setup.group, setup.mask);
    return;
  }
  ++stillChanges_;
  // As the world adds an object: the shape's box at its placement, without a margin.
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  object.setBroadphaseHandle(broadphase_->createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                      setup.group, setup.mask, dispatcher_.get()));
}

void PhysicsScene::Leave(ColliderEntry& entry) {
  btCollisionObject& object = *entry.object;
  objectOrder_.Remove(object);
  if (!InBroadphaseOnly(entry.role)) {
    world_->removeCollisionObject(&object);
    return;
  }
  ++stillChanges_;
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
  broadphase_->destroyProxy(proxy, dispatcher_.get());
  object.setBroadphaseHandle(nullptr);
}

void PhysicsScene::AddWaiting() {
  if (waiting_.empty()) return;
  // Bullet's box tree grows by inserting one leaf after another and never rebalances on
  // insertion: colliders registered in a spatial run (a row of patches) would make it a
  // deep chain. Taking them in bit-reversed order spreads every prefix over the whole set.
  const std::vector<ColliderEntry*> batch = std::exchange(waiting_, {});
  for (size_t i : JoiningOrder(batch.size(), order_)) {
    batch[i]->waitingAt = -1;
    Join(*batch[i]);
  }
  // The world's list keeps the order of registration, which the solver follows.
  for (ColliderEntry* entry : batch) objectOrder_.Add(*entry->object);
}

}  // namespace engine
