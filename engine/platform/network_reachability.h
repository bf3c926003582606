#pragma once
// Whether the internet can be reached, as far as the device itself can tell.
#include <optional>
#include <string_view>

namespace engine {

class Settings;

// "auto" asks the network interfaces; "offline" and "online" force the answer (tests, demos).
enum class NetworkMode { Auto, Offline, Online };

class NetworkReachability {
 public:
  explicit NetworkReachability(NetworkMode mode = NetworkMode::Auto) : mode_(mode) {}

  // Reads "auto", "offline" or "online"; nothing for any other text.
  static std::optional<NetworkMode> ParseMode(std::string_view text);
  // The mode of "network.force"; an unknown value is logged and counts as "auto".
  static NetworkReachability FromSettings(const Settings& settings);

  // In auto mode: some interface other than loopback is up, running and has an address.
  bool IsInternetReachable() const;
  // The mode it was made with.
  NetworkMode mode() const { return mode_; }

 private:
  NetworkMode mode_;
};

}  // namespace engine
