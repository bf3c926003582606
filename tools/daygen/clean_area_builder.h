#pragma once
// The clean areas of a day: one prefab instance per area under the root
// "CleanAreas", named after its kind and count ("Manhole0", "Patient0").
#include "tools/daygen/clean_area_plan.h"
#include "tools/daygen/scene_json.h"

namespace daygen {

class CleanAreaBuilder {
 public:
  // The name of the root, which the dirt baker leaves out: areas take no room from the dirt.
  static constexpr const char* kRoot = "CleanAreas";

  explicit CleanAreaBuilder(const CleanAreaPlan& plan) : plan_(plan) {}

  // Null when the day has no areas; every kind must be in the plan (its loading makes sure).
  Json Areas(int day) const;

 private:
  const CleanAreaPlan& plan_;
};

}  // namespace daygen
