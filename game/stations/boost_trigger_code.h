#pragma once
// The trigger volume of a boost station: the player's body walking in opens the
// boost window, walking out closes it and empties the station's fill ring.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "game/stations/boost_kind.h"

namespace engine {
class MeshRenderer;
}

namespace washday {

class GameCode;

class BoostTriggerCode : public engine::Component {
 public:
  engine::Ref<GameCode> gameCode;
  int index = 0;
  BoostKind boostKind = BoostKind::Range;
  engine::Ref<engine::MeshRenderer> _renderer;  // the fill ring

  static void Describe(engine::Fields<BoostTriggerCode>& fields);
  // Finds GameCode by its object name and empties the ring.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Fills the ring to progress (0 … 1) through a property block of its own.
  void SetProgress(float progress);
};

}  // namespace washday
