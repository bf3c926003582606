#pragma once
// Position, rotation and scale of an object relative to its parent, with world
// values derived through the parent chain.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class Object;
class TransformWatch;

// Euler angles in degrees, applied about z, then x, then y (the game's convention).
glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);
// The inverse of QuatFromEulerDegrees, each angle in [0, 360).
glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation);

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  Object& object() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  // Re-parents; with worldPositionStays the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Moves this transform to the given place among its siblings.
  void SetSiblingIndex(size_t index);
  size_t GetSiblingIndex() const;
  bool IsChildOf(const Transform& ancestor) const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touch();
  }
  void SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    Touch();
  }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touch();
  }
  glm::vec3 localEulerAngles() const { return EulerDegreesFromQuat(localRotation_); }
  void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEulerDegrees(degrees)); }

  // Edits of every transform are counted. A world pose read when the count was `count`
  // is still current while no transform from this one up to its root changed after that,
  // so watchers of many still objects compare numbers instead of recomputing poses.
  static uint64_t editCount() { return edits_; }
  bool ChangedSince(uint64_t count) const {
    for (const Transform* t = this; t; t = t->parent_) {
      if (t->stamp_ > count) return true;
    }
    return false;
  }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& worldPosition);
  void SetRotation(const glm::quat& worldRotation);
  glm::vec3 eulerAngles() const { return EulerDegreesFromQuat(rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  // Moves by a world-space offset.
  void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
  // Rotates about the local axes by Euler degrees.
  void Rotate(const glm::vec3& degrees) { SetLocalRotation(localRotation_ * QuatFromEulerDegrees(degrees)); }
  // Turns the forward axis toward a world point, keeping worldUp as up.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

 private:
  friend class World;
  friend class TransformWatch;
  void DetachFromParent();
  // Leaves the parent without counting as an edit: the world does so for a tree it destroys.
  void Unlink();
  void Touch() {
    stamp_ = ++edits_;
    if (watchedBelow_ != 0) TellWatches();
  }
  // Calls every watch on this transform and below it.
  void TellWatches() const;
  void AddWatch(TransformWatch& watch);
  void RemoveWatch(TransformWatch& watch);
  // Adds watches to, or takes them from, the counts of this transform and each above it.
  void CountWatches(size_t count);
  void UncountWatches(size_t count);

  static inline uint64_t edits_ = 0;
  static inline uint64_t quietUnlinks_ = 0;  // Unlinks so far: they move a tree without an edit
  Object& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  uint64_t stamp_ = ++edits_;  // the edit count at this transform's latest change
  std::vector<TransformWatch*> watches_;
  size_t watchedBelow_ = 0;  // watches on this transform and on every one below it
  // The latest world matrix and the edit count it was computed at: it stands while no
  // transform up to the root changed since (the same test as ChangedSince).
  mutable glm::mat4 world_{1.0f};
  mutable uint64_t worldAt_ = 0;
  mutable uint64_t worldUnlinks_ = 0;
};

// A rotation whose forward axis (+z) points along direction, with up near worldUp.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& worldUp = {0, 1, 0});

}  // namespace engine
