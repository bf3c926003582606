/*
 * Subscribes handlers to the service's events, each turning its arguments into an Entry through
 * Add. Listen also keeps a removal function for each subscription and the destructor runs them, so
 * the events must outlive the log. Tests read names() for the order of events and FrameOf for
 * their timing.
 */
#pragma once
// Every event of an ad mediation service as one short line ("hidden", "load_failed 204"),
// with the frame in which it arrived.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/services/ad_mediation_events.h"

namespace washday::test {

class AdEventLog {
 public:
  struct Entry {
    std::string event;
    long frame = 0;
    // Stays default for "initialised" and "load_failed", whose handlers receive no AdInfo.
    services::AdInfo info;
  };

  explicit AdEventLog(services::AdMediationEvents& events) {
    using services::AdError;
    using services::AdInfo;
    using services::AdReward;
    Listen(events.sdkInitialized, [this](const services::SdkConfiguration& c) { Add("initialised " + c.countryCode); });
    Listen(events.rewardedAdLoaded, [this](const std::string&, const AdInfo& i) { Add("loaded", i); });
    Listen(events.rewardedAdLoadFailed,
           [this](const std::string&, const AdError& e) { Add("load_failed " + std::to_string(e.code)); });
    Listen(events.rewardedAdFailedToDisplay, [this](const std::string&, const AdError& e, const AdInfo& i) {
      Add("failed_to_display " + std::to_string(e.code), i);
    });
    Listen(events.rewardedAdDisplayed, [this](const std::string&, const AdInfo& i) { Add("displayed", i); });
    Listen(events.rewardedAdClicked, [this](const std::string&, const AdInfo& i) { Add("clicked", i); });
    Listen(events.rewardedAdHidden, [this](const std::string&, const AdInfo& i) { Add("hidden", i); });
    Listen(events.rewardedAdReceivedReward,
           [this](const std::string&, const AdReward&, const AdInfo& i) { Add("reward", i); });
    Listen(events.rewardedAdRevenuePaid, [this](const std::string&, const AdInfo& i) { Add("revenue", i); });
  }
  // The handlers hold this log's address, so they must leave the events before it goes away.
  ~AdEventLog() {
    for (const auto& remove : removals_) remove();
  }
  // A copy would share the removal functions, while the handlers went on writing into the first
  // log.
  AdEventLog(const AdEventLog&) = delete;
  AdEventLog& operator=(const AdEventLog&) = delete;

  // The event names in the order they arrived.
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.event);
    return names;
  }
  // The frame of the first event of a name, or -1.
  long FrameOf(const std::string& event) const {
    for (const Entry& entry : entries)
      if (entry.event == event) return entry.frame;
    return -1;
  }
  // Drops the entries but keeps the subscriptions, so a test can discard the events of its set-up
  // and go on listening.
  void Clear() { entries.clear(); }

  std::vector<Entry> entries;

 private:
  template <class... Args, class Fn>
  void Listen(engine::Event<Args...>& event, Fn fn) {
    const int id = event.AddListener(std::move(fn));
    // The id is captured by value because the local is gone when the destructor runs this; the
    // event is captured by reference because the listener must leave that very event.
    removals_.push_back([&event, id] { event.RemoveListener(id); });
  }
  // The frame comes from the current world, so entries with equal numbers arrived in the same
  // frame.
  void Add(std::string event, const services::AdInfo& info = {}) {
    entries.push_back({std::move(event), engine::World::Current().time().frameCount, info});
  }

  std::vector<std::function<void()>> removals_;
};

}  // namespace washday::test
