/*
 * Gathers the sampled values of a frame, merging those with equal bindings, then writes them
 * object by object. All Add calls come before ApplyTo, which handles the entries of one path
 * together: transform channels go through TransformEdit, other names to the object's components,
 * and the active flag last. Entries point to the clips' bindings instead of copying them, so the
 * clips must stay alive and unchanged until ApplyTo has emptied the pose.
 */
#include "engine/anim/animation_pose.h"

#include <optional>

#include "engine/anim/animated_property.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// The transform values of one object, read once, changed by channel and written back.
class TransformEdit {
 public:
  explicit TransformEdit(Transform& transform) : transform_(transform) {}

  // False when the channel is not a transform value.
  bool Set(Channel channel, float value) {
    // The comparisons rely on the order of the Channel enum, where each group is contiguous and
    // its axes follow the vector's indices. RotationZ is 8 and RotationX is 6, which gives index
    // 2; reordering the enum would write to the wrong axis.
    const int axis = static_cast<int>(channel);
    if (channel <= Channel::PositionZ) {
      Position()[axis - static_cast<int>(Channel::PositionX)] = value;
    } else if (channel <= Channel::EulerZ) {
      Euler()[axis - static_cast<int>(Channel::EulerX)] = value;
    } else if (channel <= Channel::RotationW) {
      Rotation()[axis - static_cast<int>(Channel::RotationX)] = value;  // glm::quat: x, y, z, w
    } else if (channel <= Channel::ScaleZ) {
      Scale()[axis - static_cast<int>(Channel::ScaleX)] = value;
    } else {
      return false;
    }
    return true;
  }

  void Write() {
    // Values without a curve are not written back, so a clip that drives just the scale leaves
    // position and rotation to other code. If both Euler and quaternion channels are present, the
    // quaternion is written later and wins.
    if (positionTouched_) transform_.SetLocalPosition(position_);
    if (eulerTouched_) transform_.SetLocalEulerAngles(euler_);
    if (rotationTouched_) transform_.SetLocalRotation(rotation_);
    if (scaleTouched_) transform_.SetLocalScale(scale_);
  }

 private:
  // Each value is read from the transform the first time a channel changes it.
  template <class T, class Read>
  static T& Touch(T& value, bool& touched, Read read) {
    // Reading the current value first preserves the axes that have no curve: with just
    // "localPosition.y" animated, x and z keep what the object had.
    if (!touched) value = read();
    touched = true;
    return value;
  }
  glm::vec3& Position() {
    return Touch(position_, positionTouched_, [this] { return transform_.localPosition(); });
  }
  glm::vec3& Euler() {
    return Touch(euler_, eulerTouched_, [this] { return transform_.localEulerAngles(); });
  }
  glm::quat& Rotation() {
    return Touch(rotation_, rotationTouched_, [this] { return transform_.localRotation(); });
  }
  glm::vec3& Scale() {
    return Touch(scale_, scaleTouched_, [this] { return transform_.localScale(); });
  }

  Transform& transform_;
  glm::vec3 position_{0.0f}, euler_{0.0f}, scale_{1.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool positionTouched_ = false, eulerTouched_ = false, rotationTouched_ = false, scaleTouched_ = false;
};

bool SetFloatProperty(Object& target, const std::string& property, float value) {
  for (AnimatedProperty* component : target.GetComponents<AnimatedProperty>()) {
    if (component->SetAnimatedFloat(property, value)) return true;
  }
  return false;
}

}  // namespace

void AnimationPose::Add(const CurveBinding& binding, float value, float weight) {
  for (Entry& entry : entries_) {
    // Weights need not add up to 1, since value() divides by their sum: 10 at weight 1 and 20 at
    // weight 3 store 70 and 4, which gives 17.5.
    if (*entry.binding == binding) {
      entry.weightedSum += value * weight;
      entry.weight += weight;
      return;
    }
  }
  entries_.push_back({&binding, value * weight, weight});
}

void AnimationPose::ApplyTo(Object& root) {
  applied_.assign(entries_.size(), false);
  for (size_t i = 0; i < entries_.size(); ++i) {
    // The first entry of a path takes every other entry of that path with it, so those are skipped
    // when the loop reaches them.
    if (!applied_[i]) ApplyToTarget(root, *entries_[i].binding);
  }
  entries_.clear();
}

void AnimationPose::ApplyToTarget(Object& root, const CurveBinding& first) {
  const std::string& path = first.path;
  group_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (applied_[i] || entries_[i].binding->pathId != first.pathId) continue;
    // Marked before the child is looked up, so a path that leads nowhere is searched for once per
    // ApplyTo and not again for each of its curves.
    applied_[i] = true;
    group_.push_back(&entries_[i]);
  }
  Object* target = root.FindChild(path);
  if (!target) {
    WarnOnce(root, path + "|", "no child at \"" + path + "\"");
    return;
  }
  TransformEdit edit(target->transform());
  // Stays unset when no curve drives the flag, which leaves the object's active state alone.
  std::optional<bool> active;
  for (const Entry* entry : group_) {
    const CurveBinding& binding = *entry->binding;
    if (binding.channel == Channel::Active) {
      // A blend of on at weight 0.4 and off at weight 0.6 gives 0.4, which counts as off.
      active = entry->value() > 0.5f;
    } else if (!edit.Set(binding.channel, entry->value()) &&
               !SetFloatProperty(*target, binding.property, entry->value())) {
      WarnOnce(root, path + "|" + binding.property,
               "no component of \"" + path + "\" takes the property \"" + binding.property + "\"");
    }
  }
  edit.Write();
  // Last, since switching an object off also stops what animates it.
  if (active && *active != target->activeSelf()) target->SetActive(*active);
}

void AnimationPose::WarnOnce(const Object& root, const std::string& key, const std::string& problem) {
  // The set is kept across frames, so a broken curve that plays for minutes logs one line for this
  // pose.
  if (!warned_.insert(key).second) return;
  Log::Warning("animation of \"" + root.name() + "\": " + problem);
}

}  // namespace engine
