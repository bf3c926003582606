/*
 * Stores mud as a weight and turns it into drops at a steady pace. AddWeight adds to the weight
 * and ProduceDrop takes the current day's portion off it; both then move the visible surface
 * through AdjustWaterLevel. Awake must run before Start, which reads the saved weight through the
 * game code found there. The remaining weight leaves with every drop in the call to CreateDrop.
 */
#include "game/stations/dust_box_code.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/render/particle_system.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

constexpr float kEmptySurfaceY = -0.4f;
constexpr float kSurfaceRise = 1.6f;   // from empty to full
constexpr float kFullWeight = 100.0f;  // the weight that shows a full box
constexpr float kSurfaceSeconds = 1.0f;
constexpr float kSplashSeconds = 1.0f;

}  // namespace

void DustBoxCode::Describe(engine::Fields<DustBoxCode>& fields) {
  fields.Field("objectThrowPoint", &DustBoxCode::objectThrowPoint)
      .Field("objectTargetPoint", &DustBoxCode::objectTargetPoint)
      .Field("objectBagTargetPoint", &DustBoxCode::objectBagTargetPoint)
      .Field("objectWaterSurface", &DustBoxCode::objectWaterSurface)
      .Field("objectDustBox", &DustBoxCode::objectDustBox)
      .Field("_splashEffect", &DustBoxCode::_splashEffect)
      .Field("dropType", &DustBoxCode::type)  // "type" names the component in scene files
      .Field("index", &DustBoxCode::index);
}

void DustBoxCode::Awake() {
  utilityCode = FindOnObjectNamed<UtilityCode>(world(), "UtilityCode");
  gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode");
}

void DustBoxCode::Start() {
  status = STATUS_NULL;
  timer = 0.0f;
  // The surface keeps its authored height until the weight first changes.
  if (gameCode && gameCode->mainCode && index >= 0 && index < MainCode::STATION_MAX) {
    weight = gameCode->mainCode->data_dust_box_weight[static_cast<size_t>(index)];
  }
  Production();
}

void DustBoxCode::Update() {
  const float dt = world().time().deltaTime;
  RunSplash(dt);
  ProduceDrop(dt);
}

void DustBoxCode::RunSplash(float dt) {
  if (!_splashEffect || !_splashEffect->isPlaying()) return;
  _playingSplashEffect -= dt;
  // The time left counts down only while the effect plays, and AddWeight sets it back to a full
  // second, so pouring again prolongs the splash.
  if (_playingSplashEffect < 0.0f) _splashEffect->Stop();
}

void DustBoxCode::ProduceDrop(float dt) {
  // The exact comparison with zero works because the clamp below turns any overdrawn weight into
  // exactly 0.
  if (status != STATUS_PRODUCTION || weight == 0.0f) return;  // the timer waits while the box is empty
  if (!gameCode || !gameCode->mainCode) return;
  const MainCode& main = *gameCode->mainCode;
  timer += dt;
  if (timer < main.dataCode->PRODUCTION_SPEED) return;
  // Time beyond the interval is dropped, so a long frame produces one drop, not several.
  timer = 0.0f;
  weight -= static_cast<float>(main.dataCode->getDataDays_DustboxProduction(main.data_day_index, 1));
  // The weight may be negative at this point: 3 less a portion of 5 gives -2, which is shown as
  // empty and then clamped to 0. The last drop is thrown even when less than a full portion was
  // left.
  AdjustWaterLevel();
  weight = std::max(weight, 0.0f);
  // A missing marker is replaced by the box's own position.
  const glm::vec3 from = objectThrowPoint ? objectThrowPoint->transform().position() : transform().position();
  const glm::vec3 to = objectTargetPoint ? objectTargetPoint->transform().position() : transform().position();
  gameCode->CreateDrop(type, from, to, index, weight);
}

void DustBoxCode::AddWeight(float _weight) {
  weight += _weight;
  AdjustWaterLevel();
  if (_splashEffect) _splashEffect->Play();
  _playingSplashEffect = kSplashSeconds;
}

void DustBoxCode::AdjustWaterLevel() {
  if (!objectWaterSurface) return;
  const float fill = weight / kFullWeight;
  // A weight of 50 gives -0.4 + 1.6 * 0.5 = 0.4. From 100 upward the surface stays at 1.2,
  // although the weight itself may go on growing.
  const float y = fill < 0.0f ? kEmptySurfaceY : kEmptySurfaceY + kSurfaceRise * std::min(fill, 1.0f);
  engine::Transform& surface = objectWaterSurface->transform();
  if (engine::Tweens* tweens = engine::Tweens::Current()) {
    tweens->Kill(surface.object());  // the newest level wins; the surface moves on from where it stands
    tweens->MoveY(surface, y, kSurfaceSeconds);
    return;
  }
  // Without a tween system (a tool run) the surface goes there at once.
  glm::vec3 position = surface.position();
  // Only the height changes; x and z stay as they are.
  position.y = y;
  surface.SetPosition(position);
}

void DustBoxCode::Production() {
  status = STATUS_PRODUCTION;
  timer = 0.0f;
}

}  // namespace washday
