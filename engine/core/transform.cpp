/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain. Setters end in Touch, which stamps the transform with a global edit count and tells the
 * watches at or below it. localToWorldMatrix compares those stamps to decide whether its cached
 * matrix still holds. Unlink is the one change that leaves no stamp, so it has a counter of its
 * own. Code that writes a local field directly must call Touch afterwards, or caches and watches
 * miss the change.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/transform_watch.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// fmod keeps the sign, so -90 stays -90 and becomes 270. A tiny negative such as -1e-6 rounds to
// 360 when 360 is added, so values within 1e-4 of a full turn become 0.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
  return wrapped;
}

}  // namespace

glm::quat QuatFromEulerDegrees(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 EulerDegreesFromQuat(const glm::quat& q) {
  // Decompose R = Ry * Rx * Rz: element (1,2) of R is -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // 0.9999 is a pitch of about 89.2 degrees. Beyond it both arguments of each atan2 come close to
  // zero and the angles turn to noise.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole turn about the vertical axis.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& worldUp) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = direction / length;
  glm::vec3 r = glm::cross(worldUp, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, -1), f);  // looking straight up or down
  // Reached when direction is parallel to both worldUp and the z axis; x is perpendicular to it
  // then.
  if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

// Clears each watch's pointer, so its later Stop returns at once instead of reaching into a freed
// transform.
Transform::~Transform() {
  for (TransformWatch* watch : watches_) watch->transform_ = nullptr;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  Unlink();
  Touch();
}

void Transform::Unlink() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Must run while parent_ is still set: the ancestors lose the watches of the whole subtree, not
  // just those on this transform.
  if (watchedBelow_ != 0) parent_->UncountWatches(watchedBelow_);
  parent_ = nullptr;
  // Makes every cached world matrix fail its next comparison, since no stamp records this change.
  ++quietUnlinks_;
}

void Transform::TellWatches() const {
  for (TransformWatch* watch : watches_) watch->OnTransformChanged();
  // With 3 watches counted and 1 of them here, the other 2 lie below; with equal numbers the
  // descent ends.
  if (watches_.size() == watchedBelow_) return;
  for (const Transform* child : children_) {
    if (child->watchedBelow_ != 0) child->TellWatches();
  }
}

void Transform::AddWatch(TransformWatch& watch) {
  watches_.push_back(&watch);
  CountWatches(1);
}

void Transform::RemoveWatch(TransformWatch& watch) {
  std::erase(watches_, &watch);
  UncountWatches(1);
}

void Transform::CountWatches(size_t count) {
  for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += count;
}

void Transform::UncountWatches(size_t count) {
  for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ -= count;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent from the own subtree would close a loop, and every walk up the chain would run
  // forever.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before detaching, as these values depend on the old parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  Transform* oldParent = parent_;
  DetachFromParent();
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    if (watchedBelow_ != 0) parent_->CountWatches(watchedBelow_);
  }
  Touch();
  owner_.world().OnParentChanged(owner_, oldParent ? &oldParent->object() : nullptr);
  if (!worldPositionStays) return;
  SetPosition(worldPosition);
  SetRotation(worldRotation);
  const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
  for (int axis = 0; axis < 3; ++axis) {
    // World scale 6 under a parent scale of 2 gives local 3. A parent axis of nearly zero can't be
    // divided by, so the world value is taken as it is.
    localScale_[axis] = std::abs(parentScale[axis]) > 1e-9f ? worldScale[axis] / parentScale[axis] : worldScale[axis];
  }
  Touch();
}

void Transform::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  // The index counts places among the other siblings, as this one is taken out first: moving A to
  // 1 in A, B, C gives B, A, C. Too large an index means last.
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.insert(siblings.begin() + static_cast<long>(std::min(index, siblings.size())), this);
}

size_t Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  // A new transform's stamp is at least 1 and worldAt_ starts at 0, so the first call computes.
  // The recursion refreshes the caches of the ancestors too.
  if (ChangedSince(worldAt_) || worldUnlinks_ != quietUnlinks_) {
    world_ = parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
    worldAt_ = edits_;
    worldUnlinks_ = quietUnlinks_;
  }
  return world_;
}

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies axis by axis without regard to rotation: under a parent scaled (2, 1, 1), a child
// turned 90 degrees about z reports (2, 1, 1), though its own y axis is the stretched one.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const glm::vec3& worldPosition) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
  Touch();
}

void Transform::SetRotation(const glm::quat& worldRotation) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation);
  Touch();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 direction = target - position();
  // A target at the own position keeps the current rotation; LookRotation would reset it to
  // identity.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

}  // namespace engine
