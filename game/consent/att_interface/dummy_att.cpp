/*
 * Sets approved to false and ends; co_return makes this a coroutine.
 */
#include "game/consent/att_interface/att.h"

namespace orv::att {

engine::Routine DummyAtt::ShowAtt(bool& approved) {
  approved = false;
  co_return;
}

}  // namespace orv::att
