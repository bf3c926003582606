#pragma once
// The trigger zone of a station window: the player's inner body ("MyselfInner")
// walking in opens the window, walking out closes it; other colliders are ignored.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class GameCode;

class PlayerZoneTrigger : public engine::Component {
 public:
  engine::Ref<GameCode> gameCode;

  // Finds GameCode by its object name.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  // Reports the player entering (true) or leaving (false).
  virtual void Hit(GameCode& game, bool entered) = 0;
};

// The upgrade station's zone: GameCode.HitUpgrade.
class UpgradeTriggerCode : public PlayerZoneTrigger {
 public:
  static void Describe(engine::Fields<UpgradeTriggerCode>&) {}

 protected:
  void Hit(GameCode& game, bool entered) override;
};

// The client's zone: GameCode.HitClient.
class ClientTriggerCode : public PlayerZoneTrigger {
 public:
  static void Describe(engine::Fields<ClientTriggerCode>&) {}

 protected:
  void Hit(GameCode& game, bool entered) override;
};

}  // namespace washday
