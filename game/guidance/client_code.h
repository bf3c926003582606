#pragma once
// The client of the day at its station: its mood over its head follows the day's
// missions, re-evaluated once a second — waiting (sad), a met mission to collect
// (happy with a check mark), and everything met and collected (happy, for the day).
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class GameCode;
class UtilityCode;

class ClientCode : public engine::Component {
 public:
  static constexpr int STATUS_NULL = 0;
  static constexpr int STATUS_MESSAGE = 1000;  // day 1, nothing to collect
  static constexpr int STATUS_CRY = 2000;      // later days, nothing to collect
  static constexpr int STATUS_CHECK = 3000;    // a met mission waits to be collected
  static constexpr int STATUS_HAPPY = 4000;    // all met and collected; final for the day

  engine::Ref<UtilityCode> utilityCode;
  engine::Ref<GameCode> gameCode;
  engine::ObjectRef objectClient;  // the figure, animator states "STATE_SAD" and "STATE_HAPPY"
  engine::ObjectRef objectInfo;    // the mood display: "base/Message", "base/Cry", "base/Check", "base/Happy"
  engine::ObjectRef objectMoneyAddPoint;
  engine::ObjectRef objectMoneyEndPoint;
  int status = STATUS_NULL;
  int type = 0;  // the day's client type, kept for the scene
  int count = 0;
  float timer = 0.0f;

  static void Describe(engine::Fields<ClientCode>& fields);
  // Finds UtilityCode and GameCode by their object names.
  void Awake() override;
  void Start() override;
  void Update() override;
  // Sets the status and shows its mood; an unknown status hides every mood.
  void SetStatus(int _status);

 private:
  int WaitingStatus() const;
};

}  // namespace washday
