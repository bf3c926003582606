#pragma once
// A carry station's cart: released for the day, it waits at home; filled from the
// player's tank it drives along its track to its dust box, unloads there, and
// drives back home to wait again.
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class GameCode;
class PathFollowerCode;

class CarryCode : public engine::Component {
 public:
  static constexpr int STATUS_NULL = 0;
  static constexpr int STATUS_CLOSE = 1000;
  static constexpr int STATUS_WAIT = 2000;
  static constexpr int STATUS_PUT_IN = 3000;
  static constexpr int STATUS_RUN = 4000;
  static constexpr int STATUS_PUT_OUT = 5000;
  static constexpr int STATUS_RETURN = 6000;
  static constexpr float PUT_IN_SECONDS = 2.0f;
  static constexpr float PUT_OUT_SECONDS = 1.0f;
  static constexpr float RUN_SPEED = 40.0f;
  static constexpr float RETURN_SPEED = -80.0f;

  engine::Ref<GameCode> gameCode;
  std::vector<engine::ObjectRef> liquids;  // the mud shown in the cart: local Z scale 0 empty, 1 full
  int index = 0;
  int finish_dust_box_index = 0;
  int status = STATUS_NULL;
  float timer = 0.0f;
  float weight = 0.0f;

  static void Describe(engine::Fields<CarryCode>& fields);
  // Finds GameCode by its object name.
  void Awake() override;
  // Home and empty: waiting when released today, closed otherwise.
  void Start() override;
  void Update() override;

  // Enters a phase and does what entering it does.
  void SetStatus(int _status);
  int CheckStatus() const { return status; }
  void SetWeight(float _weight) { weight = _weight; }
  // Tweens the mud display to level over duration seconds (0: at once).
  void ControlWaterLevel(float level, float duration);

 private:
  PathFollowerCode* Follower() const;
  void CountDown(float dt, int next);
};

}  // namespace washday
