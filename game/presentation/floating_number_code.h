#pragma once
// A number that floats up from where it appears and fades away, such as the "+12" of
// money paid beside the money counter; the object goes once it has faded.
#include "engine/data/component_registry.h"

namespace washday {

class FloatingNumberCode : public engine::Component {
 public:
  float rise = 50.0f;    // canvas units it climbs over its life
  float seconds = 0.9f;  // its life; it fades over the second half
  float elapsed = 0.0f;

  static void Describe(engine::Fields<FloatingNumberCode>& fields);
  void Start() override;
  void Update() override;

 private:
  float startY_ = 0.0f;
};

}  // namespace washday
