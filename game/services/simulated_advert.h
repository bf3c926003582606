#pragma once
// The full-screen advert the local ad mediation shows on top of everything: it
// counts its length down on the unscaled clock, ends paid when the count reaches
// zero, and ends unpaid when its close button is pressed first. While it is on
// screen it holds the pointer from the world, as a real advert takes the touch
// from the game; its own buttons still get it through the UI. Its look is the
// prefab "ads/SimulatedAdvert" (children "Panel/Card", "Panel/Card/Countdown",
// "Panel/Close").
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/platform/pointer_capture.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

namespace washday::services {

class SimulatedAdvert : public engine::Component {
 public:
  static constexpr const char* kPrefab = "ads/SimulatedAdvert";
  enum class Ending { Watched, Closed };

  struct Listeners {
    std::function<void(Ending)> ended;  // once, when the advert ends for any reason
    std::function<void()> clicked;      // a press on the advert itself
  };

  // Shows the advert from its prefab as a root kept across scene loads; throws
  // engine::LoadError when the prefab or one of its parts is missing.
  static SimulatedAdvert& Create(float seconds, bool closeOnPause, Listeners listeners);

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // The close button: ends the advert unpaid.
  void Close();
  // Forgets the listeners, for an owner that goes away before the advert.
  void Detach() { listeners_ = {}; }
  float remainingSeconds() const { return remaining_; }

 private:
  void Begin(float seconds, bool closeOnPause, Listeners listeners);
  void End(Ending ending);
  void ShowRemaining();

  Listeners listeners_;
  engine::PointerCapture capture_;
  engine::Ref<engine::UiText> countdown_;
  float remaining_ = 0.0f;
  int shownSeconds_ = -1;
  bool closeOnPause_ = false;
  bool ended_ = false;
};

}  // namespace washday::services
