#pragma once
// The game-analytics service as the game sees it: design events, custom dimension 01,
// a remote configuration that arrives some time after start, and an event
// submission switch that the tracking consent sets.
#include <functional>
#include <string>
#include <string_view>

namespace washday::services {

class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;

  // Starts the service; events are accepted from now on and the remote
  // configuration follows later.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // Switches the sending of events on or off; events while off are dropped.
  virtual void SetEnabledEventSubmission(bool enabled) = 0;
  virtual bool IsEventSubmissionEnabled() const = 0;

  // Sends a design event, an id of up to five parts joined by ":".
  virtual void NewDesignEvent(std::string_view eventId) = 0;
  // The same with a number attached.
  virtual void NewDesignEvent(std::string_view eventId, float value) = 0;
  // Sets custom dimension 01, which goes with every later event.
  virtual void SetCustomDimension01(std::string_view value) = 0;

  // Whether the remote configuration has arrived.
  virtual bool IsRemoteConfigsReady() const = 0;
  // A remote value, or defaultValue when it is absent or not there yet.
  virtual std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const = 0;
  // Calls listener on the main thread when the remote configuration arrives; the id removes it.
  virtual int AddRemoteConfigsListener(std::function<void()> listener) = 0;
  virtual void RemoveRemoteConfigsListener(int id) = 0;
};

}  // namespace washday::services
