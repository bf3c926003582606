#include "game/app/repeatable_run.h"

#include "engine/platform/app_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/http_request.h"
#include "engine/platform/random.h"
#include "engine/platform/system_language.h"

namespace washday {
namespace {

// The locale and model a fixed-step run's device reports: a plain desktop in English.
// The texts still follow localization.language when the command sets it.
constexpr const char* kPinnedLocale = "C";
constexpr const char* kPinnedModel = "Desktop";

void SeedRandomSources(const CommandLine& options) {
  const auto seed = static_cast<uint32_t>(options.seed);
  engine::Random::SeedAll(seed);
  engine::AppSettings().Set("ads.seed", std::to_string(seed));
}

// The machine's network interfaces change while it runs (and a sandbox has none): a
// fixed-step run is online unless the command forces the network one way.
void PinNetwork() {
  engine::Settings& settings = engine::AppSettings();
  if (settings.GetString("network.force", "auto") == "auto") settings.Set("network.force", "online");
}

}  // namespace

void MakeRunRepeatable(const CommandLine& options) {
  if (options.fixedDt <= 0.0f) return;
  // Before the first scene loads: the launcher's components start the tracking check as
  // they wake, and a first poll made before lockstep went on saw the transfer done or not
  // as the worker thread happened to be quick, so the launcher left a few frames apart.
  engine::HttpRequest::SetLockstep(true);
  SeedRandomSources(options);
  PinNetwork();
  engine::SystemLanguage::Pin(kPinnedLocale);
  engine::Device::PinModel(kPinnedModel);
}

nlohmann::json DeviceInputs() {
  return {{"language", engine::SystemLanguage::Current().iso},
          {"network", engine::AppSettings().GetString("network.force", "auto")},
          {"model", engine::Device::Model()}};
}

}  // namespace washday
