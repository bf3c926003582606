#pragma once
// The social-network service as the game sees it: an asynchronous initialisation,
// automatic logging of app events, data-processing options and the app-launch event.
#include <functional>
#include <string>
#include <vector>

namespace washday::services {

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the service; done runs on the main thread once it is initialised.
  virtual void Init(std::function<void()> done) = 0;
  // Switches the automatic logging of app events on or off.
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
  // The data-processing options ("LDU": limited data use) with their country and state.
  virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
  // Reports that the app was launched.
  virtual void ActivateApp() = 0;
};

}  // namespace washday::services
