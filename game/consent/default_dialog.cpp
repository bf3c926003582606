/*
 * Shows the consent texts and turns a button press into an answer. The buttons set two flags, and
 * WaitConsent polls them until one press has been recorded. The flags are not reset here, so a
 * later wait on the same dialog ends at once with the last answer.
 */
#include "game/consent/default_dialog.h"

#include "engine/core/log.h"
#include "engine/platform/system_language.h"

namespace washday {
namespace {

void Show(const engine::Ref<engine::UiText>& label, const std::string& text) {
  if (engine::UiText* shown = label.get()) shown->text = text;
}

}  // namespace

void DefaultDialog::Describe(engine::Fields<DefaultDialog>& fields) {
  fields.Field("_messageText", &DefaultDialog::_messageText)
      .Field("_developerText", &DefaultDialog::_developerText)
      .Field("_disagreeText", &DefaultDialog::_disagreeText)
      .Field("_agreeText", &DefaultDialog::_agreeText)
      .Method("OnAgree", &DefaultDialog::OnAgree)
      .Method("OnDisagree", &DefaultDialog::OnDisagree);
}

void DefaultDialog::SetText(const std::string& messageText, const std::string& developerText) {
  Show(_messageText, messageText);
  Show(_developerText, developerText);
  // On other systems the button labels keep the text the scene gave them.
  if (engine::SystemLanguage::Current().iso != "ja") return;
  Show(_disagreeText, JapaneseDisagree);
  Show(_agreeText, JapaneseAgree);
}

engine::Routine DefaultDialog::WaitConsent(bool& agreed) {
  while (!_isSelected) {
    // A press is noticed at the next look, about 0.1 seconds later at most.
    const engine::WaitRealSeconds look{0.1};
    co_await look;
  }
  // Written after the wait, so the caller's variable must outlive the routine.
  agreed = _isAgree;
}

void DefaultDialog::OnAgree() {
  _isSelected = true;
  _isAgree = true;
  engine::Log::Info("consent dialog: agreed");
}

void DefaultDialog::OnDisagree() {
  _isSelected = true;
  _isAgree = false;
  engine::Log::Info("consent dialog: disagreed");
}

}  // namespace washday
