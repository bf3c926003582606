#pragma once
// A headless world with the local services set up, for the tests of the senders.
#include <memory>
#include <string_view>

#include "engine/core/world.h"
#include "game/services/local_services.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::test {

class AnalyticsSendersFixture {
 public:
  static constexpr float kFrame = 1.0f / 30.0f;

  explicit AnalyticsSendersFixture(std::string_view settings = "{}")
      : services_(services::test::SettingsFrom(settings)) {
    world_.AddSystem(services_);
  }
  ~AnalyticsSendersFixture() { world_.RemoveSystem(services_); }

  // A new object holding one component of type T, awake.
  template <class T>
  T& Add() {
    return world_.CreateObject("Sender").AddComponent<T>();
  }
  void RunFor(float seconds) {
    for (float left = seconds; left > 0.0f; left -= kFrame) world_.RunFrame(kFrame);
  }

  services::test::OutboxFolder folder_;  // first, so the services write into it
  services::LocalServices services_;
  engine::World world_;
};

}  // namespace washday::test
