/*
 * Creates the dialog from its template, fills in the texts and awaits the button. A template that
 * throws a standard exception or carries no dialog becomes a null pointer, which ShowDialog turns
 * into a refusal.
 */
#include "game/consent/privacy_tracking_consent/consent_dialog_presenter.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/consent/i_dialog/dialog.h"

namespace orv::orvl {
namespace {

IDialog* InstantiateDialog(const engine::PrefabRef& consentDialog) {
  try {
    engine::Object& instance = consentDialog.Instantiate();
    if (auto* dialog = instance.GetComponentInChildren<IDialog>()) return dialog;
    engine::Log::Warning("consent dialog \"" + consentDialog.name + "\" has no dialog component");
  } catch (const std::exception& e) {
    engine::Log::Warning("consent dialog \"" + consentDialog.name + "\" cannot be shown: " + e.what());
  }
  return nullptr;
}

}  // namespace

engine::Routine ConsentDialogPresenter::ShowDialog(std::string text, std::string developerText, bool& agreed) {
  // Set before the early return, so a caller whose variable held true gets a no when there is no
  // dialog.
  agreed = false;
  IDialog* dialog = InstantiateDialog(_consentDialog);
  if (!dialog) co_return;
  dialog->SetText(text, developerText);
  engine::Routine wait = dialog->WaitConsent(agreed);
  co_await wait;
}

}  // namespace orv::orvl
