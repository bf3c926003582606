/*
 * Runs the registration function of each engine and game module behind a guard that lets the whole
 * list through once. Some of them are handed the shared registry and others take no argument. A
 * new module's components reach the scene files only if its function is called here.
 */
#include "game/app/register_components.h"

#include "engine/anim/register_anim_components.h"
#include "engine/audio/register_audio_components.h"
#include "engine/data/component_registry.h"
#include "engine/physics/physics_components.h"
#include "engine/render/register_render_components.h"
#include "engine/ui/ui_components.h"
#include "game/ads/ads_components.h"
#include "game/cleaning/register_clean_area_components.h"
#include "game/consent/consent_components.h"
#include "game/core/main_code.h"
#include "game/core/scene_flow_components.h"
#include "game/guidance/register_guidance_components.h"
#include "game/leveldata/data_code.h"
#include "game/notifications/notification_components.h"
#include "game/player/register_player_components.h"
#include "game/presentation/register_presentation_components.h"
#include "game/stations/register_station_components.h"

namespace washday {
namespace {

void RegisterEveryComponent() {
  auto& registry = engine::ComponentRegistry::Instance();
  engine::RegisterAnimComponents();
  engine::RegisterAudioComponents();
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterRenderComponents();
  engine::RegisterUiComponents();
  washday::RegisterLevelDataComponents(registry);
  RegisterCoreComponents(registry);
  RegisterSceneFlowComponents(registry);
  RegisterPresentationComponents(registry);
  RegisterAdsComponents(registry);
  RegisterConsentComponents(registry);
  RegisterNotificationComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterStationComponents(registry);
  RegisterGuidanceComponents(registry);
  RegisterCleanAreaComponents(registry);
}

}  // namespace

// The guard is the initialiser of a static local: the comma expression makes the calls and then
// yields true, and the language runs it once even if threads arrive together. Should a
// registration throw, the static stays uninitialised and the next call starts the list again.
void RegisterAllComponents() { [[maybe_unused]] static const bool registered = (RegisterEveryComponent(), true); }

}  // namespace washday
