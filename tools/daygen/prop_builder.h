#pragma once
// The props of a day: one object per placement under the root "Props", named
// after its kind and count ("Tree0", "Tree1", "Bench0"), with its collider on
// the root and its coloured parts as children.
#include <map>

#include "tools/daygen/day_description.h"
#include "tools/daygen/prop_catalogue.h"
#include "tools/daygen/scene_json.h"

namespace daygen {

class PropBuilder {
 public:
  explicit PropBuilder(const PropCatalogue& catalogue) : catalogue_(catalogue) {}

  // Null when the day has no props; every kind must be in the catalogue (LayoutCheck makes sure).
  Json Props(const DayDescription& day) const;

  // "traffic_cone" → "TrafficCone".
  static std::string ObjectName(const std::string& kind);

 private:
  Json Prop(const PropPlacement& placement, const PropKind& kind, const std::string& name) const;
  static Json Part(const PropPart& part, const std::optional<std::string>& tint);

  const PropCatalogue& catalogue_;
};

}  // namespace daygen
