/*
 * Uses the authorisation step of the launch to start ad mediation, so the consent decision waits
 * for that start.
 */
#include "game/consent/max_att.h"

#include "game/consent/ad_mediation_start.h"
#include "game/services/service_directory.h"

namespace washday {

engine::Routine MaxAtt::ShowAtt(bool& approved) {
  approved = false;
  auto* sdk = services::ServiceDirectory::Require<services::AdMediation>("the ad mediation service");
  if (!sdk) co_return;
  engine::Routine start = StartAdMediation(*sdk, {});
  co_await start;
}

}  // namespace washday
