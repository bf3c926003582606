/*
 * Answers whether the internet counts as reachable: a forced mode fixes the answer, while auto
 * asks AnyUsableInterface afresh on each call. FromSettings reads the mode's text, and ParseMode
 * turns it into a mode or nothing.
 */
#include "engine/platform/network_reachability.h"

#include "engine/core/log.h"
#include "engine/platform/network_interfaces.h"
#include "engine/platform/settings.h"

namespace engine {

std::optional<NetworkMode> NetworkReachability::ParseMode(std::string_view text) {
  if (text == "auto") return NetworkMode::Auto;
  if (text == "offline") return NetworkMode::Offline;
  if (text == "online") return NetworkMode::Online;
  return std::nullopt;
}

NetworkReachability NetworkReachability::FromSettings(const Settings& settings) {
  const std::string text = settings.GetString("network.force", "auto");
  const auto mode = ParseMode(text);
  if (!mode) Log::Warning("settings: network.force \"" + text + "\" is not auto, offline or online; using auto");
  return NetworkReachability(mode.value_or(NetworkMode::Auto));
}

bool NetworkReachability::IsInternetReachable() const {
  switch (mode_) {
    case NetworkMode::Offline:
      return false;
    case NetworkMode::Online:
      return true;
    case NetworkMode::Auto:
      return AnyUsableInterface();
  }
  // Reached only when mode_ holds a value outside the enum, which then counts as unreachable.
  return false;
}

}  // namespace engine
