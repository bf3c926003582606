// The washing step of GameCode's dirt field, once per play frame: flying patches
// move on toward the washer and land in the tank; washable patches within the
// spray's reach are washed off while the tank can take them; then the tank-full
// banner and the debug overlay follow the tank.
#include <glm/geometric.hpp>

#include "engine/core/number_text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_text.h"
#include "game/cleaning/kind_values.h"
#include "game/cleaning/wash_marks_code.h"
#include "game/cleaning/washer_values.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/core/smooth_damp.h"
#include "game/leveldata/data_code.h"
#include "game/player/myself_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

constexpr float kArrivalSquared = 0.25f;  // a flying patch lands within 0.5 of its target
constexpr float kFlightFrames = 10.0f;    // its smoothing time is ten frame times
constexpr float kFullRatio = 0.95f;       // one threshold for both directions
constexpr float kMudEffectSeconds = 0.1f;

// What the washer can do in this step, computed once.
struct Washer {
  float rangeSquared = -1.0f;  // negative: no stick point, nothing is in reach
  float capacity = 0.0f;
  glm::vec3 stickPoint{0.0f};
};

Washer CurrentWasher(const GameCode& game, const MyselfCode* player) {
  const MainCode& m = *game.mainCode;
  Washer washer;
  washer.capacity = EffectiveWasherCapacity(m);
  const int stage = player ? player->range_index : -1;
  if (stage < 0 || stage >= static_cast<int>(game.objectMyselfStickPoint.size())) return washer;
  const engine::Object* stick = game.objectMyselfStickPoint[static_cast<size_t>(stage)].get();
  if (!stick) return washer;
  const float range = EffectiveWasherRange(m);
  washer.rangeSquared = range * range;
  washer.stickPoint = stick->transform().position();
  return washer;
}

// A flying patch that has come within 0.5 of the washer lands in the tank.
void LandBush(GameCode& game, MyselfCode* player, int slot, float weight) {
  MainCode& m = *game.mainCode;
  const auto i = static_cast<size_t>(slot);
  m.data_bush_status[i] = 0;
  engine::ObjectRef bush = game.bushs.objectBush[i];
  game.bushs.Remove(slot);
  m.data_sticked += 1;
  m.data_weight += weight;
  if (player) player->UpdatePump(m.data_weight);
  if (bush) game.world().Destroy(*bush);
  if (m.data_tuto == 0 && game.CheckTuto(0)) {
    m.data_tuto = 1;
    game.UpdateTuto();
  }
}

void FlyBush(DirtField& field, int slot, float dt) {
  const auto i = static_cast<size_t>(slot);
  const glm::vec3 next = SmoothDamp(field.PositionOf(slot), field.vecTargetBushPosition[i],
                                    field.velocityForBushPosition[i], kFlightFrames * dt, dt);
  field.MoveTo(slot, next);
}

bool HasLanded(const DirtField& field, int slot) {
  const auto i = static_cast<size_t>(slot);
  const glm::vec3 offset = field.PositionOf(slot) - field.vecTargetBushPosition[i];
  return glm::dot(offset, offset) < kArrivalSquared;
}

// The ground under the patch turns clean, and a burst of its colour flies up.
void ShowWashedOff(WashMarksCode& marks, const DirtField& field, int slot) {
  const glm::vec3 position = field.PositionOf(slot);
  const engine::MeshRenderer* look = field.bushMesh[static_cast<size_t>(slot)].get();
  if (!look) return;
  marks.Clean(position, look->transform().localScale());
  if (!look->materials.empty() && look->materials.front()) marks.Burst(position, look->materials.front()->color());
}

// The spray takes a patch off the ground; it flies to where the stick point is now.
void WashOff(GameCode& game, int slot, const glm::vec3& stickPoint) {
  MainCode& m = *game.mainCode;
  const auto i = static_cast<size_t>(slot);
  game.bushs.vecTargetBushPosition[i] = stickPoint;
  game.bushs.bush_status[i] = GameCode::STATUS_BUSH_STICK;
  if (WashMarksCode* marks = game.washMarks.get()) ShowWashedOff(*marks, game.bushs, slot);
  if (engine::Object* bush = game.bushs.objectBush[i].get()) {
    if (auto* collider = bush->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    m.utilityCode->SetAnimation(*bush, "anim_bush_zoom_out");
  }
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::Clean, true);
}

void UpdateFullState(GameCode& game, MyselfCode* player, float capacity) {
  MainCode& m = *game.mainCode;
  const float ratio = m.data_weight / capacity;
  if (game.full && ratio < kFullRatio) {
    if (game.objectUIFullBase) m.utilityCode->SetAnimatorPlay(*game.objectUIFullBase, "STATE_OUT");
    if (player) player->SetFull(false);
    game.full = false;
  } else if (!game.full && ratio >= kFullRatio) {
    if (game.objectUIFullBase && game.CheckFullBannerShown()) {
      m.utilityCode->SetAnimatorPlay(*game.objectUIFullBase, "STATE_IN");
    }
    if (player) player->SetFull(true);
    game.full = true;
    m.utilityCode->PlayVib(m.data_vib);
    m.soundCode->PlaySE(SoundEffects::Beep, true);
  }
}

void WriteDebugText(GameCode& game, float capacity) {
  if (!game.debugText) return;
  const MainCode& m = *game.mainCode;
  game.debugText->text = "Capacity:" + engine::ShortestText(m.data_weight) + " / " + engine::ShortestText(capacity) +
                         "\nStick:" + engine::ShortestText(game.CheckFinishPercent()) +
                         "%\n\nSettings:" + m.config_name;
}

}  // namespace

void GameCode::UpdateBushs() {
  MainCode& m = main();
  MyselfCode* player = PlayerOf(*this);
  const Washer washer = CurrentWasher(*this, player);
  const float dt = world().time().deltaTime;
  KindValues<float> weights(data(), &DataCode::getDataBushs_Weight);
  bool washedOff = false;
  bool landed = false;
  // The reach test runs first over every slot at once: it is cheap and rules out nearly
  // every patch before any table is read. The slots it marks are then visited in index
  // order, so that landings and wash-offs happen in slot order as one pass would do them.
  int marked = bushs.MarkAttention(washer.stickPoint, washer.rangeSquared);
  for (int slot = 0; marked > 0; ++slot) {
    const auto i = static_cast<size_t>(slot);
    if (bushs.attention[i] == 0) continue;
    --marked;
    if (bushs.bush_status[i] == STATUS_BUSH_STICK) {
      if (HasLanded(bushs, slot)) {
        LandBush(*this, player, slot, weights.Of(bushs.bush_type[i]));
        landed = true;
      } else {
        FlyBush(bushs, slot, dt);
      }
    } else if (washer.capacity >= m.data_weight + weights.Of(bushs.bush_type[i])) {
      WashOff(*this, slot, washer.stickPoint);
      washedOff = true;
    }
  }
  // Landed patches are progress: their cells, the count and the tank are saved together.
  if (landed) m.SaveDataQuietly();
  UpdateFullState(*this, player, washer.capacity);
  if (washedOff && player) player->PlayGetMudEffect(kMudEffectSeconds);
  if (data().USE_DEBUG == 1) WriteDebugText(*this, washer.capacity);
}

bool GameCode::CheckFullBannerShown() const { return main().data_complete == 0 && !window_behind; }

void GameCode::HideFullBanner() {
  if (full && objectUIFullBase) main().utilityCode->SetAnimatorPlay(*objectUIFullBase, "STATE_OUT");
}

}  // namespace washday
