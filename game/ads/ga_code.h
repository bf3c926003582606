#pragma once
// Passes the game's design events to the game-analytics service, sets its custom
// dimension and reads the config name from its remote configuration.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace washday {

class GACode : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // A day row played for the first time: "level_start:stage_no_{stageNo}".
  void LevelStart(int stageNo);
  // A day row completed for the first time: "level_complete:stage_no_{stageNo}".
  void LevelComplete(int stageNo);
  // The game scene started: "game_start:stage_no_{stageNo}".
  void GameStart(int stageNo);
  // A rewarded advert requested: "watch_reward:{str}".
  void WatchReward(const std::string& str);
  // The app version on the very first start: "dl_version:{str}".
  void DLVersion(const std::string& str);
  // "test_name:{str}".
  void TestName(const std::string& str);
  // "connect_log:{str}".
  void ConnectLog(const std::string& str);
  // Joins the parts with ":" and sends them as one design event.
  void SendDesignEvent(const std::vector<std::string>& values);
  // The same with a number attached.
  void SendDesignEvent(const std::vector<std::string>& events, float eventValue);
  // Sets the service's custom dimension 01.
  void CallSetCustomDimension01(const std::string& str);
  // The remote "config_name" ("def" when absent) once the remote configuration is
  // ready, else the empty text.
  std::string CheckIsRemoteConfigsReary() const;
  // Hears the remote configuration's arrival.
  void Completed();

  // The parts joined by ":", skipping the separator while nothing is written yet.
  static std::string JoinDesignEvent(const std::vector<std::string>& parts);

 private:
  int remoteConfigsListener_ = 0;  // 0 = not listening
};

}  // namespace washday
