#pragma once
// The download scene: two seconds after it opens it takes the config name from the
// remote configuration (or "def"), downloads the level document, shows the
// connection-error window on failure and tries again two seconds after the player
// closes it, and on success enters "game". The first boot that gets this far also
// sends the download-version event and starts the money at the document's amount.
// Steps that lead straight to the next run in the same frame, and the download's outcome
// is taken again after the frame's routines, so no link of the chain costs a frame.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class ConnectionCode;
class MainCode;

class ResourceCode : public engine::Component {
 public:
  // Steps of the boot sequence.
  static constexpr int STATE_CONFIG_NAME = -100;
  static constexpr int STATE_START = 0;
  static constexpr int STATE_WAIT = 1;
  static constexpr int STATE_ERROR_SHOWN = 2;
  static constexpr int STATE_ENTER_GAME = 10;
  static constexpr float WAIT_SECONDS = 2.0f;

  engine::Ref<MainCode> mainCode;
  engine::Ref<ConnectionCode> connectionCode;
  engine::ObjectRef objectUIWindowConnectionError;  // its close button calls PushedButtonConnectionErrorClose
  int state = STATE_CONFIG_NAME;
  float timer = 0.0f;  // seconds before the current step runs

  static void Describe(engine::Fields<ResourceCode>& fields);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Closes the connection-error window; the download starts again two seconds later.
  void PushedButtonConnectionErrorClose();

 private:
  // Runs the current step; true when the next one may follow in the same frame.
  bool RunStep();
  void ReadConfigName();
  bool TakeDownloadOutcome();
  void EnterGame();
  void ShowErrorWindow(bool shown);

  bool gameRequested_ = false;  // "game" is asked for once, even if it fails to load
};

}  // namespace washday
