#pragma once
// The values that one frame's sampling gives each animated property, blended by
// weight, then written to the objects in one pass.
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animated_channel.h"

namespace engine {

class Object;

class AnimationPose {
 public:
  // Adds a weighted value for a property. A property sampled from several clips gets
  // their weighted mean; one sampled from a single clip gets that clip's value.
  void Add(const CurveBinding& binding, float value, float weight);
  // Writes every gathered value below root, then empties the pose. Paths that lead
  // nowhere and float properties no component takes are logged once each.
  void ApplyTo(Object& root);
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    const CurveBinding* binding;
    float weightedSum;
    float weight;
    float value() const { return weight > 0.0f ? weightedSum / weight : 0.0f; }
  };

  // Writes the values of every entry whose path is that of `first`.
  void ApplyToTarget(Object& root, const CurveBinding& first);
  // Logs a problem the first time its key comes up.
  void WarnOnce(const Object& root, const std::string& key, const std::string& problem);

  std::vector<Entry> entries_;
  std::vector<bool> applied_;        // scratch of ApplyTo, kept to spare allocations
  std::vector<const Entry*> group_;  // scratch of ApplyToTarget
  std::set<std::string> warned_;
};

}  // namespace engine
