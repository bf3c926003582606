#pragma once
// One launch: the launching-link handler first, then the authorisation prompt where the
// platform requires one, then the consent decision; the callback follows.
#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "game/consent/att_interface/att.h"
#include "game/consent/privacy_tracking_consent/privacy_tracking_consent.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace orv::orvl {

class Launcher {
 public:
  Launcher(std::unique_ptr<att::IAtt> att, std::shared_ptr<PrivacyTrackingConsent> privacyTrackingConsent);

  // Runs the launch as a routine of host and returns at once; onCompleted follows it.
  void Initialize(engine::Component& host, std::function<void()> onCompleted);
  // The authorisation step and the consent decision.
  engine::Routine Initialize();
  // Makes the object "UrlParameterHandler" (once a run) and applies the link at once.
  static void InstantiateUrlParameterHandler(engine::World& world);

 private:
  engine::Routine Launch(engine::World& world, std::function<void()> onCompleted);

  std::unique_ptr<att::IAtt> _att;
  std::shared_ptr<PrivacyTrackingConsent> _privacyTrackingConsent;
};

}  // namespace orv::orvl
