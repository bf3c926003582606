/*
 * Plays a station's falling-dirt effect when Drop is called, directly or by its registered name;
 * without an effect the call does nothing.
 */
#include "game/stations/drop_dirt_code.h"

#include "engine/render/particle_system.h"

namespace washday {

void DropDirtCode::Describe(engine::Fields<DropDirtCode>& fields) {
  fields.Field("_dropDirtEffect", &DropDirtCode::_dropDirtEffect).Method("Drop", &DropDirtCode::Drop);
}

void DropDirtCode::Drop() {
  if (_dropDirtEffect) _dropDirtEffect->Play();
}

}  // namespace washday
