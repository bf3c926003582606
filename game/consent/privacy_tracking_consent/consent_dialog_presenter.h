#pragma once
// Shows the consent dialog from its template and waits for the answer. The dialog
// stays in the scene afterwards and goes away with it.
#include <string>

#include "engine/core/routine.h"
#include "engine/data/prefabs.h"

namespace orv::orvl {

class ConsentDialogPresenter {
 public:
  explicit ConsentDialogPresenter(engine::PrefabRef consentDialog) : _consentDialog(std::move(consentDialog)) {}

  // Ends with agreed holding the user's answer. A template that cannot be shown, or that
  // has no dialog on it, answers false and logs why, so the start never waits forever.
  engine::Routine ShowDialog(std::string text, std::string developerText, bool& agreed);

 private:
  engine::PrefabRef _consentDialog;
};

}  // namespace orv::orvl
