/*
 * Switches a manhole from its open look to its shut one and stops the splash, once OnCleanArea is
 * called; an unset reference skips only its own step.
 */
#include "game/cleaning/dirt_manhole_code.h"

#include "engine/render/particle_system.h"

namespace washday {

void DirtManholeCode::Describe(engine::Fields<DirtManholeCode>& fields) {
  fields.Field("_openedLid", &DirtManholeCode::_openedLid)
      .Field("_closedLid", &DirtManholeCode::_closedLid)
      .Field("_splashEffect", &DirtManholeCode::_splashEffect)
      .Method("OnCleanArea", &DirtManholeCode::OnCleanArea);
}

void DirtManholeCode::OnCleanArea() {
  if (_openedLid) _openedLid->SetActive(false);
  if (_closedLid) _closedLid->SetActive(true);
  if (_splashEffect) _splashEffect->Stop();
}

}  // namespace washday
