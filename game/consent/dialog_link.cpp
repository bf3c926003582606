#include "game/consent/dialog_link.h"

#include "engine/core/object.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/ui_text.h"
#include "game/services/service_directory.h"

namespace washday {

void DialogLink::OnPointerClick(const engine::PointerEvent& event) {
  engine::UiText* label = object().GetComponent<engine::UiText>();
  if (!label) return;
  const std::string link = label->FindLinkAt(event.position);
  if (link.empty()) return;
  // The opener takes web addresses only, whatever the server's message linked to.
  if (auto* opener = services::ServiceDirectory::Require<engine::UrlOpener>("the URL opener")) opener->Open(link);
}

}  // namespace washday
