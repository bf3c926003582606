/*
 * Answers with a wait while a rewarded advert plays, and with nothing otherwise or when a pointer
 * is null.
 */
#include "game/app/autopilot/watch_advert_behaviour.h"

#include "game/ads/max_code.h"
#include "game/core/game_code.h"

namespace washday {

std::optional<Intent> WatchAdvertBehaviour::Next(const AutopilotView& view) {
  if (!view.game || !view.game->maxCode || !view.game->maxCode->rewarded_playing) return std::nullopt;
  return Intent::Wait();
}

}  // namespace washday
