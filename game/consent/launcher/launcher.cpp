/*
 * Chains the launch steps by awaiting one routine after another, so each begins once the one
 * before has ended. The host component runs the chain, while the authorisation step belongs to the
 * launcher alone.
 */
#include "game/consent/launcher/launcher.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/consent/att_required_checker/att_required_checker.h"
#include "game/consent/url_parameter_handler/url_parameter_handler.h"

namespace orv::orvl {

Launcher::Launcher(std::unique_ptr<att::IAtt> att, std::shared_ptr<PrivacyTrackingConsent> privacyTrackingConsent)
    : _att(std::move(att)), _privacyTrackingConsent(std::move(privacyTrackingConsent)) {}

void Launcher::Initialize(engine::Component& host, std::function<void()> onCompleted) {
  // The routine uses this launcher's members, so the launcher must live until it ends.
  host.StartRoutine(Launch(host.world(), std::move(onCompleted)));
}

engine::Routine Launcher::Launch(engine::World& world, std::function<void()> onCompleted) {
  InstantiateUrlParameterHandler(world);
  engine::Routine decide = Initialize();
  co_await decide;
  if (onCompleted) onCompleted();
}

engine::Routine Launcher::Initialize() {
  if (att::AttRequiredChecker::AttRequired()) {
    bool approved = false;  // the answer itself is the platform's to keep
    engine::Routine prompt = _att->ShowAtt(approved);
    co_await prompt;
    // With no stored answer, the first true keeps the consent dialog from following the
    // authorisation step, and the second makes the answer yes.
    engine::Routine decide = _privacyTrackingConsent->Initialize(true, true);
    co_await decide;
  } else {
    engine::Routine decide = _privacyTrackingConsent->Initialize(false, true);
    co_await decide;
  }
}

void Launcher::InstantiateUrlParameterHandler(engine::World& world) {
  auto* handler = world.FindObjectOfType<ptt::UrlParameterHandler>();
  // An existing handler is reused, so repeated launches do not pile up objects.
  if (!handler) handler = &world.CreateObject("UrlParameterHandler").AddComponent<ptt::UrlParameterHandler>();
  handler->CheckUrlParameter();
}

}  // namespace orv::orvl
