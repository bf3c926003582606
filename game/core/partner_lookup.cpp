/*
 * Reaches the player through the game controller's objectMyself; an empty reference yields nullptr
 * instead of being dereferenced.
 */
#include "game/core/partner_lookup.h"

#include "game/core/game_code.h"
#include "game/player/myself_code.h"

namespace washday {

MyselfCode* PlayerOf(const GameCode& gameCode) {
  engine::Object* myself = gameCode.objectMyself.get();
  return myself ? myself->GetComponent<MyselfCode>() : nullptr;
}

}  // namespace washday
