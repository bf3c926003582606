#pragma once
// A dust box: the player pours the tank into it, and it turns the stored mud into
// drops, one every PRODUCTION_SPEED seconds, thrown onto the ground in front of it.
// What it holds is saved after every change, so production resumes after a restart.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class ParticleSystem;
}

namespace washday {

class GameCode;
class UtilityCode;

class DustBoxCode : public engine::Component {
 public:
  static constexpr int STATUS_NULL = 0;
  static constexpr int STATUS_PRODUCTION = 1000;

  engine::Ref<UtilityCode> utilityCode;
  engine::Ref<GameCode> gameCode;
  engine::ObjectRef objectThrowPoint;
  engine::ObjectRef objectTargetPoint;
  engine::ObjectRef objectBagTargetPoint;
  engine::ObjectRef objectWaterSurface;
  engine::ObjectRef objectDustBox;
  engine::Ref<engine::ParticleSystem> _splashEffect;
  int type = 0;
  int index = 0;
  int status = STATUS_NULL;
  float timer = 0.0f;
  float weight = 0.0f;
  float _playingSplashEffect = 0.0f;

  static void Describe(engine::Fields<DustBoxCode>& fields);
  // Finds the partners by their object names, "UtilityCode" and "GameCode".
  void Awake() override;
  // Takes up the saved weight of its slot and starts producing.
  void Start() override;
  // Runs the splash down, then produces a drop when one is due.
  void Update() override;

  // Adds mud to the box: the surface rises and the splash plays for about a second.
  void AddWeight(float _weight);
  // Moves the mud surface, over one second, to the height that shows the weight.
  void AdjustWaterLevel();
  // Lets the box produce, with a fresh timer.
  void Production();

 private:
  void RunSplash(float dt);
  void ProduceDrop(float dt);
};

}  // namespace washday
