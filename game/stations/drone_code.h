#pragma once
// The reward drone: from a given day on it flies in at intervals carrying a board
// with a money offer, hovers for a while and leaves again. Tapped while it hovers,
// it offers a rewarded advert; once the reward is earned the board opens and a
// burst of coins flies from it to the money counter.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/prefabs.h"
#include "game/stations/drone_state.h"

namespace engine {
class WorldText;
}

namespace washday {

class GameCode;
class MainCode;
class MyselfCode;

class DroneCode : public engine::Component {
 public:
  static constexpr float EXITING_SECONDS = 2.0f;
  static constexpr float TAP_DISTANCE = 100.0f;

  engine::Ref<MainCode> _mainCode;
  engine::Ref<GameCode> _gameCode;
  engine::Ref<MyselfCode> _myselfCode;
  engine::ObjectRef _droneBody;
  engine::ObjectRef _board;
  engine::PrefabRef _moneyPrefab;
  engine::ObjectRef _rewardMock;
  engine::Ref<engine::WorldText> _rewardAmountText;
  engine::ObjectRef _rewardInfo;
  float _displayElapsedTime = 0.0f;
  float _stayElapsedTime = 0.0f;
  float _exitingElapsedTime = 0.0f;
  DroneState _state = DroneState::None;

  static void Describe(engine::Fields<DroneCode>& fields);
  // Finds its partners by type, becomes the player's drone and hides itself.
  void Awake() override;
  // Starts the interval on days the drone flies.
  void Start() override;
  void Update() override;

  // Whether the drone flies on the current day.
  bool DroneActivated() const;
  // The tap test of a hovering drone: a press on the world that hits "DroneCollision".
  void DetectTapDrone();
  // The same as a detected tap, for binding to a control.
  void TapDrone();
  // The reward was earned: the board opens, coins fly, and the drone leaves.
  void CollectReward();
  // Writes the offer, "+" and the money of all its coins.
  void UpdateAmountText();

  void Idle();
  void Enter();
  void Stay();
  void Exit();
  void Exiting();

 private:
  int CoinMoney() const;
  int CoinCount() const;
  void SpawnCoins(int money, int count);
};

}  // namespace washday
