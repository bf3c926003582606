#pragma once
// A headless world for the consent step: the store in a fresh data folder, the service
// stand-ins with the ad service, every component registered, the assets folder, and a
// level server answering the tracking request over HTTPS with the test's certificate.
// Transfers run in lockstep: each outcome arrives in the frame that first asks.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/http_request.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/platform/resources.h"
#include "game/app/register_components.h"
#include "game/consent/privacy_tracking_consent/privacy_tracking_consent.h"
#include "game/consent/privacy_tracking_consent_prefs/privacy_tracking_consent_prefs.h"
#include "game/services/launch_link.h"
#include "game/services/local_ad_mediation.h"
#include "game/services/local_services.h"
#include "game/services/service_directory.h"
#include "tests/engine/platform/level_server_process.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::test {

// Owns the routines a test runs.
class RoutineHost : public engine::Component {};

// The stored answer as the store holds it: -1 for a key never written.
struct StoredAnswer {
  int tracking = -1;
  int dialogShown = -1;
  bool operator==(const StoredAnswer&) const = default;
};

inline void PrintTo(const StoredAnswer& answer, std::ostream* out) {
  *out << "(tracking " << answer.tracking << ", shown " << answer.dialogShown << ")";
}

class ConsentWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  ConsentWorld() {
    RegisterAllComponents();
    engine::HttpRequest::SetLockstep(true);
    engine::AppSettings() = engine::Settings();
    engine::AppSettings().Set("developer.name", "Washday Works");
    engine::AppSettings().Set("developer.privacy_policy_url", "https://washday.example/privacy/");
    engine::AppSettings().Set("developer.terms_of_service_url", "https://washday.example/terms/");
    engine::AppSettings().Set("attribution.api_key", "9AQ1OD2JECJ5KPK6UUZA27159KE5K06I");
    engine::AppSettings().Set("http.ca_file", (folder.path() / "cert.pem").string());
    engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    engine::Resources::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    EXPECT_TRUE(engine::test::LevelServerProcess::MakeCertificate(folder.path()));
    OpenStore();
    world.AddSystem(services);
    services::ServiceDirectory::Provide<services::AdMediation>(&adMediation);
    services::ServiceDirectory::Provide<services::LaunchLink>(&launchLink);
    host = &world.CreateObject("Host").AddComponent<RoutineHost>();
  }
  ~ConsentWorld() override {
    orv::orvl::PrivacyTrackingConsent::Controller.reset();
    services::ServiceDirectory::Provide<services::AdMediation>(nullptr);
    services::ServiceDirectory::Provide<services::LaunchLink>(nullptr);
    world.SendApplicationQuit();
    engine::HttpRequest::SetLockstep(false);
  }

  void OpenStore() {
    store.emplace(engine::KvStore::FileIn(folder.path()));
    storeSystem.emplace(*store);
    world.AddSystem(*storeSystem);
  }

  // Starts a level server with the options and points the tracking host at it.
  void ServeTracking(const std::vector<std::string>& options) {
    server.emplace(folder.path(), WASHDAY_ASSETS_DIR "/levels", options);
    ASSERT_TRUE(server->running());
    engine::AppSettings().Set("tracking.host", "127.0.0.1:" + std::to_string(server->port()));
  }
  // A host no server listens on: the request is refused.
  void TrackingRefused() {
    ServeTracking({});
    server->Stop();
  }

  StoredAnswer Stored() const {
    const auto read = [this](const std::string& key) { return store->HasKey(key) ? store->GetInt(key) : -1; };
    return {read(orv::ptt::PrivacyTrackingConsentPrefs::TrackingKey()),
            read(orv::ptt::PrivacyTrackingConsentPrefs::DialogShownKey())};
  }

  void Frame() { world.RunFrame(kFrame); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Runs frames until done() holds; false when it still does not after a bound of
  // frames (a minute of game time).
  bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1800 && !done(); ++i) Frame();
    return done();
  }
  // Runs the routine on the host; true once it has finished.
  bool RunToEnd(engine::Routine routine) {
    auto finished = std::make_shared<bool>(false);
    host->StartRoutine(Track(std::move(routine), finished));
    return FramesUntil([finished] { return *finished; });
  }

  services::test::OutboxFolder folder;  // first: the data folder for everything below
  std::optional<engine::KvStore> store;
  std::optional<engine::KvStoreSystem> storeSystem;
  services::LocalServices services{engine::AppSettings()};
  services::LocalAdMediation adMediation{engine::AppSettings(), services.queue(), services.adImpressions()};
  services::LaunchLink launchLink;
  std::optional<engine::test::LevelServerProcess> server;
  engine::World world;
  RoutineHost* host = nullptr;

 private:
  static engine::Routine Track(engine::Routine routine, std::shared_ptr<bool> finished) {
    co_await routine;
    *finished = true;
  }
};

}  // namespace washday::test
