#pragma once
// The game's consent dialog: the server's message, the developer's name and links,
// and an agree and a disagree button. On a Japanese system the buttons read in Japanese.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/ui/ui_text.h"
#include "game/consent/i_dialog/dialog.h"

namespace washday {

class DefaultDialog : public engine::Component, public orv::orvl::IDialog {
 public:
  static constexpr const char* JapaneseDisagree = "同意しない";
  static constexpr const char* JapaneseAgree = "同意する";

  bool _isSelected = false;
  bool _isAgree = false;
  engine::Ref<engine::UiText> _messageText;
  engine::Ref<engine::UiText> _developerText;
  engine::Ref<engine::UiText> _disagreeText;
  engine::Ref<engine::UiText> _agreeText;

  static void Describe(engine::Fields<DefaultDialog>& fields);

  void SetText(const std::string& messageText, const std::string& developerText) override;
  engine::Routine WaitConsent(bool& agreed) override;

  // The buttons.
  void OnAgree();
  void OnDisagree();
};

}  // namespace washday
