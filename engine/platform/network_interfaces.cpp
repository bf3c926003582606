/*
 * Answers whether the machine has a live IPv4 or IPv6 interface other than loopback, walking the
 * system's list until one passes.
 */
#include "engine/platform/network_interfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {
namespace {

bool UsableInterface(const ifaddrs& entry) {
  // getifaddrs also lists interfaces without an address, so the null check comes before the family
  // is read.
  if (!entry.ifa_addr) return false;
  const int family = entry.ifa_addr->sa_family;
  if (family != AF_INET && family != AF_INET6) return false;
  const unsigned flags = entry.ifa_flags;
  return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

}  // namespace

bool AnyUsableInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) found = UsableInterface(*entry);
  freeifaddrs(list);
  return found;
}

}  // namespace engine
