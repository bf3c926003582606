#pragma once
// Watches the network while a day is played: every five seconds it asks the device
// whether the internet can be reached, and when it cannot, it stops the player, beeps,
// vibrates and shows the no-network window until the player closes it.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class MainCode;
class MyselfCode;

class NetworkErrorWindowCode : public engine::Component {
 public:
  static constexpr float NetworkCheckIntervalSeconds = 5.0f;

  engine::ObjectRef windowBody;        // the no-network window
  engine::Ref<MyselfCode> myselfCode;  // the player, held still while the window is shown
  engine::Ref<MainCode> mainCode;
  float elapsedTime = NetworkCheckIntervalSeconds;  // seconds until the next check

  static void Describe(engine::Fields<NetworkErrorWindowCode>& fields);

  void Awake() override;
  void Update() override;

  // Shows the window when the game scene is playing and the internet cannot be reached.
  void CheckNetwork();
  // The window's close button: lets the player move again and hides the window; the next
  // check follows five seconds later.
  void CloseNetworkErrorWindow();

 private:
  bool WindowShown() const;
};

}  // namespace washday
