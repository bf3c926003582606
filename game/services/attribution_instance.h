#pragma once
// The install-attribution service's instance for one API key, as the game sees it:
// opt in and out, connect, named events and forwarding of ad impressions.
#include <string_view>

namespace washday::services {

enum class AppStore { Unspecified, GooglePlay };

class AttributionInstance {
 public:
  virtual ~AttributionInstance() = default;

  // Allows sending; the instance starts opted in.
  virtual void OptIn() = 0;
  // Stops sending; events while opted out are dropped.
  virtual void OptOut() = 0;
  virtual bool optedIn() const = 0;
  // Names the store the app was installed from, sent with the connection.
  virtual void SetAppStore(AppStore store) = 0;
  // Opens the session with the service; it completes later on the main thread.
  virtual void Connect() = 0;
  // Sends a named event.
  virtual void SendEvent(std::string_view name) = 0;
  // Forwards every later paid ad impression of the ad mediation service.
  virtual void SubscribeAdImpressions() = 0;
};

}  // namespace washday::services
