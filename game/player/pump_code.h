#pragma once
// One washer tank on the player's back: its liquid level glides toward the fill it
// is given, its mud effects run while dirt is being washed off, and it tips out
// its mud at a station with the pouring clip and the dirt drop there.
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace washday {

class PumpCode : public engine::Component {
 public:
  static constexpr float FILL_RATE = 0.5f;            // share of a full tank per second
  static constexpr float MAX_EFFECT_DURATION = 0.5f;  // seconds the mud effects may run ahead
  static constexpr float DROP_DELAY = 0.5f;           // seconds from the pouring clip to the dirt drop

  engine::ObjectRef _liquid;
  std::vector<engine::Ref<engine::ParticleSystem>> _mudEffects;
  engine::Ref<engine::Animation> _pourAnimation;
  float _maxLocalZ = 1.0f;
  float _targetProgress = 0.0f;
  float _currentProgress = 0.0f;
  float _effectDuration = 0.0f;

  static void Describe(engine::Fields<PumpCode>& fields);
  void Awake() override;
  void Update() override;

  // Sets the fill to display, 0 … 1.
  void FillPump(float progress) { _targetProgress = progress; }
  // Keeps the mud effects running for duration seconds more, at most MAX_EFFECT_DURATION ahead.
  void GetMud(float duration);
  // Starts the pour on this tank.
  void Puring();
  // The pouring clip, then DROP_DELAY seconds later the dirt drop at the station.
  engine::Routine PuringEffect();

 private:
  void StepLevel(float dt);
  void StepMudEffects(float dt);
};

}  // namespace washday
