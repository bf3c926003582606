#pragma once
// A headless world with the local services, the ad mediation stand-in beside them
// (sharing their queue and impression feed, as the app sets them up), the user
// interface on a 540 × 960 screen with injected pointer input, and scene loads
// recorded rather than carried out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/input.h"
#include "engine/render/render_target.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/services/local_ad_mediation.h"
#include "game/services/local_services.h"
#include "game/services/service_directory.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::test {

// Quick timings for tests; each test layers its own "ads" values over them.
inline constexpr std::string_view kQuickAds =
    R"({"ads": {"init_seconds": 0.1, "load_seconds": 0.5, "advert_seconds": 2, "country": "JP",
                "revenue_per_impression": 0.0125}})";

// Names the scenes asked for; loads nothing.
class RecordingSceneProvider : public engine::SceneProvider {
 public:
  std::vector<std::string> requested;
  std::shared_ptr<const void> Prepare(const std::string& name) override {
    requested.push_back(name);
    return nullptr;
  }
  void Instantiate(engine::World& /*world*/, const std::shared_ptr<const void>& /*prepared*/) override {}
};

// Applies queued pointer events at the start of each frame, as the window system does.
class InputFeed : public engine::System {
 public:
  void BeginFrame(engine::World& /*world*/) override { engine::Input::Instance().BeginFrame(); }
};

// Makes the stand-in the game's ad mediation service while it lives.
class ProvidedAdMediation {
 public:
  explicit ProvidedAdMediation(services::AdMediation& mediation) {
    services::ServiceDirectory::Provide<services::AdMediation>(&mediation);
  }
  ~ProvidedAdMediation() { services::ServiceDirectory::Provide<services::AdMediation>(nullptr); }
};

// What showing an advert needs from the app: the UI types for its prefab, the assets
// folder, and the build's own key and ad unit id in the app's settings.
inline void UseAppAssetsAndSettings() {
  engine::RegisterUiComponents();
  engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
  engine::AppSettings().MergeFile(std::filesystem::path(WASHDAY_ASSETS_DIR) / "settings.json");
}

inline engine::Settings AdSettings(std::string_view overrides) {
  engine::Settings settings = services::test::SettingsFrom(kQuickAds);
  settings.MergeText(overrides, "test overrides");
  return settings;
}

class AdMediationWorld {
 public:
  static constexpr float kFrame = 1.0f / 30.0f;

  explicit AdMediationWorld(std::string_view adOverrides = "{}")
      : services_(AdSettings(adOverrides)),
        mediation_(AdSettings(adOverrides), services_.queue(), services_.adImpressions()),
        provided_(mediation_) {
    UseAppAssetsAndSettings();
    engine::Input::Instance().Reset();
    engine::Input::Instance().SetScreenSize({540, 960});
    engine::RenderTarget::Instance().SetSize({540, 960});
    world_.AddSystem(services_);
    world_.AddSystem(feed_);
    world_.AddSystem(ui_);
    world_.scenes().SetProvider(scenes_);
  }
  ~AdMediationWorld() { engine::Input::Instance().Reset(); }

  // A kept object holding a component of type T.
  template <class T>
  T& AddKept(const std::string& name) {
    engine::Object& object = world_.CreateObject(name);
    world_.DontDestroyOnLoad(object);
    return object.AddComponent<T>();
  }

  void Frame() { world_.RunFrame(kFrame); }
  void RunFor(float seconds) {
    for (float left = seconds; left > 1e-4f; left -= kFrame) Frame();
  }
  // Runs frames until the condition holds; false when it still does not after maxSeconds.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10.0f) {
    for (float left = maxSeconds; left > 0.0f; left -= kFrame) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }
  // Presses and releases the pointer on the centre of a laid-out UI element, a frame each.
  void Tap(const engine::Object& element) {
    const glm::vec2 centre = element.GetComponent<engine::UiRect>()->ScreenCenter();
    engine::Input::Instance().QueuePointer(true, centre);
    Frame();
    engine::Input::Instance().QueuePointer(false, centre);
    Frame();
  }
  // Initialises the stand-in and loads one advert for the unit, each within its quick timing.
  void InitialiseAndLoad(const std::string& unit) {
    mediation_.InitializeSdk();
    RunFor(0.2f);
    mediation_.LoadRewardedAd(unit);
    RunFor(0.6f);
  }
  engine::Object* Advert() const { return world_.Find("SimulatedAdvert"); }
  engine::Object* AdvertPart(const std::string& path) const {
    engine::Object* advert = Advert();
    return advert ? advert->FindChild(path) : nullptr;
  }
  services::AdMediationEvents& events() { return mediation_.events(); }

  services::test::OutboxFolder folder_;  // first, so the services write into it
  services::LocalServices services_;
  services::LocalAdMediation mediation_;
  ProvidedAdMediation provided_;
  std::shared_ptr<RecordingSceneProvider> scenes_ = std::make_shared<RecordingSceneProvider>();
  InputFeed feed_;
  engine::UiSystem ui_;
  engine::World world_;  // last, so it goes first and its components still find the services
};

}  // namespace washday::test
