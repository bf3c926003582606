/*
 * Drives the reward drone's visits as a state machine that Update steps once per frame. Idle
 * counts the interval, Enter shows the drone, Stay waits for a tap or a timeout, Exit starts the
 * departure, and Exiting hides the body before Idle begins again. A tap only notifies the game
 * code; the reward comes back later as a call to CollectReward, which spawns the coins and cuts
 * the stay short. The offer's text and the coins both read the current day's money and count, so
 * they use the same figures.
 */
#include "game/stations/drone_code.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/player/myself_code.h"
#include "game/presentation/utility_code.h"
#include "game/stations/drone_money_code.h"

namespace washday {

void DroneCode::Describe(engine::Fields<DroneCode>& fields) {
  fields.Field("_droneBody", &DroneCode::_droneBody)
      .Field("_board", &DroneCode::_board)
      .Field("_moneyPrefab", &DroneCode::_moneyPrefab)
      .Field("_rewardMock", &DroneCode::_rewardMock)
      .Field("_rewardAmountText", &DroneCode::_rewardAmountText)
      .Field("_rewardInfo", &DroneCode::_rewardInfo)
      .Method("TapDrone", &DroneCode::TapDrone);
}

void DroneCode::Awake() {
  _mainCode = world().FindObjectOfType<MainCode>();
  _gameCode = world().FindObjectOfType<GameCode>();
  _myselfCode = world().FindObjectOfType<MyselfCode>();
  if (_myselfCode) _myselfCode->drone = this;  // the reward reaches the drone through the player
  if (_droneBody) _droneBody->SetActive(false);
  if (_rewardInfo) _rewardInfo->SetActive(false);
}

void DroneCode::Start() {
  if (_droneBody) _droneBody->SetActive(false);
  // On other days the state stays None and Update does nothing. DroneActivated has also checked
  // _mainCode and dataCode by now, which the phases started from here use without checking again.
  if (DroneActivated()) _state = DroneState::Idle;
}

bool DroneCode::DroneActivated() const {
  if (!_mainCode || !_mainCode->dataCode) return false;
  const DataCode& data = *_mainCode->dataCode;
  // The comparison is strict: with IGNORE_DRONE_DAY at 3, day 3 has no drone and day 4 is the
  // first that has one.
  return data.IGNORE_DRONE_DAY < data.getDataDays_Day(_mainCode->data_day_index);
}

void DroneCode::Update() {
  switch (_state) {
    case DroneState::Idle:
      Idle();
      break;
    case DroneState::Enter:
      Enter();
      break;
    case DroneState::Stay:
      Stay();
      break;
    case DroneState::Exit:
      Exit();
      break;
    case DroneState::Exiting:
      Exiting();
      break;
    case DroneState::None:
      break;
  }
}

void DroneCode::Idle() {
  _displayElapsedTime += world().time().deltaTime;
  // Only time spent in Idle counts toward the interval; the stay and the departure come on top of
  // it.
  if (_displayElapsedTime > _mainCode->dataCode->DRONE_TIME) _state = DroneState::Enter;
}

void DroneCode::Enter() {
  // CollectReward hides the reward info and the coin pile, so each visit has to show them again.
  for (const engine::ObjectRef& shown : {_rewardInfo, _droneBody, _rewardMock}) {
    if (shown) shown->SetActive(true);
  }
  _state = DroneState::Stay;
  _stayElapsedTime = 0.0f;
  if (_mainCode->utilityCode) _mainCode->utilityCode->SetAnimation(object(), "anim_drone_in");
  UpdateAmountText();
}

void DroneCode::Stay() {
  // The tap is tested before the time, so a press in the last frame of the stay still counts.
  DetectTapDrone();
  _stayElapsedTime += world().time().deltaTime;
  if (_stayElapsedTime > _mainCode->dataCode->DRONE_STAY_TIME) _state = DroneState::Exit;
}

void DroneCode::Exit() {
  if (_mainCode->utilityCode) _mainCode->utilityCode->SetAnimation(object(), "anim_drone_out");
  // Cleared here because Idle only adds to it; otherwise the next visit would begin as soon as
  // Idle resumed.
  _displayElapsedTime = 0.0f;
  _exitingElapsedTime = 0.0f;
  _state = DroneState::Exiting;
}

void DroneCode::Exiting() {
  _exitingElapsedTime += world().time().deltaTime;
  // The body stays visible for these 2 seconds so that the leaving animation can be seen.
  if (_exitingElapsedTime <= EXITING_SECONDS) return;
  if (_droneBody) _droneBody->SetActive(false);
  _state = DroneState::Idle;
}

void DroneCode::DetectTapDrone() {
  const engine::Input& input = engine::Input::Instance();
  // A press the user interface took, or one under a full-screen overlay, never reaches the world.
  if (!input.GetWorldPointerDown() || input.pointerOverUi() || !_myselfCode || !_myselfCode->objectMainCamera) return;
  const engine::Camera* camera = _myselfCode->objectMainCamera->GetComponent<engine::Camera>();
  if (!camera) return;
  engine::RaycastHit hit;
  // The ray takes in every layer and trigger colliders too, so a hit on an object with any other
  // name is no tap.
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(input.pointerPosition()), TAP_DISTANCE, hit,
                                engine::kAllLayers, engine::TriggerQuery::Collide)) {
    return;
  }
  if (hit.collider && hit.collider->object().name() == "DroneCollision") TapDrone();
}

void DroneCode::TapDrone() {
  // The state is left alone here, so the stay keeps counting down after a tap.
  if (_gameCode) _gameCode->HitDrone();
}

int DroneCode::CoinMoney() const {
  // Entry 0 of the day's drone figures is the money of one coin, and entry 1, read by CoinCount,
  // is the number of coins.
  return _mainCode->dataCode->getDataDays_DroneMoneyNum(_mainCode->data_day_index, 0);
}

int DroneCode::CoinCount() const {
  return _mainCode->dataCode->getDataDays_DroneMoneyNum(_mainCode->data_day_index, 1);
}

void DroneCode::UpdateAmountText() {
  // With 5 money per coin and 10 coins the board reads "+50".
  if (_rewardAmountText) _rewardAmountText->text = "+" + std::to_string(CoinMoney() * CoinCount());
}

void DroneCode::CollectReward() {
  if (_board && _mainCode->utilityCode) _mainCode->utilityCode->SetAnimatorPlay(*_board, "board_open");
  if (_rewardInfo) _rewardInfo->SetActive(false);
  const int money = CoinMoney();
  const int count = CoinCount();
  UpdateAmountText();
  SpawnCoins(money, count);
  // The pile is hidden after its markers have given the coins their starting places, so the coins
  // take its place on screen.
  if (_rewardMock) _rewardMock->SetActive(false);
  // Exit rather than Exiting, so that the next Update plays the leaving animation and resets both
  // timers first.
  _state = DroneState::Exit;
}

// One coin from each marker of the pile, up to the offer's count: a pile with fewer
// markers pays less than the offer shows.
void DroneCode::SpawnCoins(int money, int count) {
  if (!_rewardMock) return;
  if (!_moneyPrefab) {
    engine::Log::Warning("drone \"" + object().name() + "\" has no coin template: its reward is lost");
    return;
  }
  const auto& markers = _rewardMock->transform().children();
  const glm::vec3 centre = _rewardMock->transform().position();
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number. With 10 markers, a count of 4 gives 4 coins and a count of -1 gives none.
  const size_t coins = std::min(markers.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < coins; ++i) {
    engine::Object& coin = _moneyPrefab.Instantiate();
    // Each coin carries the money of one coin, not the total: 4 coins of 5 pay 20 between them.
    if (auto* code = coin.GetComponent<DroneMoneyCode>()) code->Init(markers[i]->position(), centre, money);
  }
}

}  // namespace washday
