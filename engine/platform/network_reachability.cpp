#include "engine/platform/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/log.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

bool UsableInterface(const ifaddrs& entry) {
  if (!entry.ifa_addr) return false;
  const int family = entry.ifa_addr->sa_family;
  if (family != AF_INET && family != AF_INET6) return false;
  const unsigned flags = entry.ifa_flags;
  return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

bool AnyUsableInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) found = UsableInterface(*entry);
  freeifaddrs(list);
  return found;
}

}  // namespace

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
  return false;
}

}  // namespace engine
