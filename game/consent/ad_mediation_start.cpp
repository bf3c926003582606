#include "game/consent/ad_mediation_start.h"

#include <memory>

#include "engine/platform/app_settings.h"

namespace washday {
namespace {

// Removes the initialised handler when the waiting routine ends or is dropped, so the
// handler never outlives what it calls.
struct InitializedListener {
  services::AdMediation& sdk;
  int id = 0;
  ~InitializedListener() { sdk.events().sdkInitialized.RemoveListener(id); }
};

}  // namespace

engine::Routine StartAdMediation(services::AdMediation& sdk, std::function<void()> onInitialized) {
  auto initialized = std::make_shared<bool>(false);
  const InitializedListener listener{
      sdk, sdk.events().sdkInitialized.AddListener([initialized, onInitialized](const services::SdkConfiguration&) {
        if (*initialized) return;
        *initialized = true;
        if (onInitialized) onInitialized();
      })};
  sdk.SetSdkKey(engine::AppSettings().GetString("ads.sdk_key"));
  sdk.InitializeSdk();
  // Looked at every frame: the launch goes on in the frame the service says it is ready.
  if (!*initialized) {
    const engine::WaitUntil ready{[initialized] { return *initialized; }};
    co_await ready;
  }
}

}  // namespace washday
