#pragma once
// The download screen's progress while the level document is on its way: the bar fills
// with the seconds waited against the request's time-out, and once a download has been
// quiet for a few seconds the label says how long the game goes on waiting, so a slow
// network never leaves the player before a still screen for the whole time-out.
#include <string>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace washday {

class ConnectionCode;

class DownloadProgressCode : public engine::Component {
 public:
  engine::Ref<engine::UiText> label;                            // its scene text shows while nothing is slow
  engine::Ref<engine::UiImage> bar;                             // filled from the left
  float quietSeconds = 3.0f;                                    // a download quicker than this leaves the label alone
  std::string waitingText = "Waiting for the server... {0} s";  // {0}: whole seconds left

  static void Describe(engine::Fields<DownloadProgressCode>& fields);

  void Awake() override;
  void Start() override;
  void Update() override;

  // The waiting text with {0} replaced by the whole seconds left before the time-out.
  static std::string WaitingLabel(const std::string& pattern, float waited, float timeout);

 private:
  engine::Ref<ConnectionCode> connection_;
  std::string restingText_;  // the label's text as the scene set it
};

}  // namespace washday
