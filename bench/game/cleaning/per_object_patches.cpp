/*
 * Washes a field with one heap object per patch, so that its cost can be set against the game's
 * own step. TakeFrom copies each patch's state out of the game's field, and from then on the
 * patches change their own copies, so it has to run again after every rebuild. Step gathers the
 * washer's values once, passes them to every patch and drops those that land. What the patches
 * report back in the shared WashStep decides the save and the effect at the end.
 */
#include "bench/game/cleaning/per_object_patches.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <random>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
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

namespace washday::bench {

// What the washer can do in this step, shared by every patch; the constants are the game's.
struct WashStep {
  // A squared distance: a patch lands once it is less than 0.5 from its target.
  static constexpr float kArrivalSquared = 0.25f;
  static constexpr float kFlightFrames = 10.0f;

  GameCode& game;
  MainCode& main;
  MyselfCode* player;
  KindValues<float> weights;
  glm::vec3 stickPoint{0.0f};
  // No squared distance is below -1, so until StepOf finds a stick point no patch is in reach.
  float rangeSquared = -1.0f;
  float capacity = 0.0f;
  float dt = 0.0f;
  // Patches only raise these two flags; Step acts on them once, however many patches washed off or
  // landed.
  bool washedOff = false;
  bool landed = false;
};

namespace {

WashStep StepOf(GameCode& game) {
  MainCode& main = *game.mainCode;
  WashStep step{game, main, PlayerOf(game), KindValues<float>(*main.dataCode, &DataCode::getDataBushs_Weight)};
  step.capacity = EffectiveWasherCapacity(main);
  step.dt = game.world().time().deltaTime;
  const int stage = step.player ? step.player->range_index : -1;
  // Without a player the stage is -1 and the step returns here with its range unset; patches
  // already in flight still move and land.
  if (stage < 0 || stage >= static_cast<int>(game.objectMyselfStickPoint.size())) return step;
  if (const engine::Object* stick = game.objectMyselfStickPoint[static_cast<size_t>(stage)].get()) {
    const float range = EffectiveWasherRange(main);
    step.rangeSquared = range * range;
    step.stickPoint = stick->transform().position();
  }
  return step;
}

// Goes from active to stick when washed off, then leaves the list on landing. A patch of another
// status stays listed and does nothing.
class DirtPatch final : public Patch {
 public:
  DirtPatch(int slot, int type, int status, engine::Object& object, engine::MeshRenderer* mesh)
      : slot_(slot),
        type_(type),
        status_(status),
        position_(object.transform().position()),
        object_(object),
        mesh_(mesh) {}

  bool Update(WashStep& step) override {
    if (status_ == DirtField::STATUS_BUSH_STICK) {
      // Tested before flying, so a patch that comes within range of its target in this step lands
      // in the next one.
      if (HasLanded()) {
        Land(step);
        return false;
      }
      Fly(step);
      return true;
    }
    // A patch that fills the tank exactly still fits. The tank's weight rises only on landing, so
    // patches in flight are not counted: with room for 1, several patches of weight 1 can wash off
    // together.
    if (status_ == DirtField::STATUS_BUSH_ACTIVE && InReach(step) &&
        step.capacity >= step.main.data_weight + step.weights.Of(type_)) {
      WashOff(step);
    }
    return true;
  }

 private:
  bool InReach(const WashStep& step) const {
    const glm::vec3 offset = position_ - step.stickPoint;
    return glm::dot(offset, offset) < step.rangeSquared;
  }
  bool HasLanded() const {
    const glm::vec3 offset = position_ - target_;
    return glm::dot(offset, offset) < WashStep::kArrivalSquared;
  }
  void WashOff(WashStep& step) {
    // The target is fixed here, so the patch flies to where the stick point was at wash-off, even
    // if the washer walks on.
    target_ = step.stickPoint;
    status_ = DirtField::STATUS_BUSH_STICK;
    const engine::MeshRenderer* look = mesh_.get();
    if (WashMarksCode* marks = step.game.washMarks.get(); marks && look) {
      marks->Clean(position_, look->transform().localScale());
      if (!look->materials.empty() && look->materials.front())
        marks->Burst(position_, look->materials.front()->color());
    }
    if (engine::Object* object = object_.get()) {
      if (auto* collider = object->GetComponent<engine::Collider>()) collider->SetEnabled(false);
      step.main.utilityCode->SetAnimation(*object, "anim_bush_zoom_out");
    }
    step.main.utilityCode->PlayVib(step.main.data_vib);
    step.main.soundCode->PlaySE(SoundEffects::Clean, true);
    step.washedOff = true;
  }
  void Fly(const WashStep& step) {
    // The smoothing time is ten frames, about 0.33 s at 30 frames a second. velocity_ must last
    // from step to step, as the smoothing continues from it.
    position_ = SmoothDamp(position_, target_, velocity_, WashStep::kFlightFrames * step.dt, step.dt);
    if (engine::Object* object = object_.get()) object->transform().SetPosition(position_);
  }
  void Land(WashStep& step) {
    step.main.data_bush_status[static_cast<size_t>(slot_)] = 0;
    step.main.data_sticked += 1;
    // Added before the pump is updated, so the pump gets the new weight; patches later in the same
    // pass are also tested against it.
    step.main.data_weight += step.weights.Of(type_);
    if (step.player) step.player->UpdatePump(step.main.data_weight);
    if (engine::Object* object = object_.get()) step.game.world().Destroy(*object);
    if (step.main.data_tuto == 0 && step.game.CheckTuto(0)) {
      step.main.data_tuto = 1;
      step.game.UpdateTuto();
    }
    step.landed = true;
  }

  int slot_;
  int type_;
  int status_;
  glm::vec3 position_;
  glm::vec3 target_{0.0f};
  glm::vec3 velocity_{0.0f};
  engine::ObjectRef object_;
  engine::Ref<engine::MeshRenderer> mesh_;
};

}  // namespace

void PerObjectPatches::TakeFrom(GameCode& game) {
  game_ = &game;
  patches_.clear();
  const DirtField& field = game.bushs;
  std::vector<int> slots;
  for (int slot = 0; slot < DirtField::SLOT_MAX; ++slot) {
    const auto i = static_cast<size_t>(slot);
    if (field.objectBush[i] && field.bush_status[i] != DirtField::STATUS_BUSH_NULL) slots.push_back(slot);
  }
  std::vector<int> allocationOrder = slots;
  // The fixed seed gives the same scattered order on every run.
  if (allocation_ == Allocation::Shuffled)
    std::shuffle(allocationOrder.begin(), allocationOrder.end(), std::mt19937(7));
  // Indexed by slot, so objects allocated in one order can be listed in another; slots without a
  // patch stay null and are not moved into the list.
  std::vector<std::unique_ptr<Patch>> bySlot(DirtField::SLOT_MAX);
  for (int slot : allocationOrder) {
    const auto i = static_cast<size_t>(slot);
    bySlot[i] = std::make_unique<DirtPatch>(slot, field.bush_type[i], field.bush_status[i], *field.objectBush[i].get(),
                                            field.bushMesh[i].get());
  }
  // Both allocations are walked in slot order, so they differ only in where the objects lie in
  // memory.
  for (int slot : slots) patches_.push_back(std::move(bySlot[static_cast<size_t>(slot)]));
}

void PerObjectPatches::Step() {
  WashStep step = StepOf(*game_);
  // The predicate does the washing itself and runs exactly once per patch; the patches that remain
  // keep their order.
  std::erase_if(patches_, [&step](const std::unique_ptr<Patch>& patch) { return !patch->Update(step); });
  if (step.landed) step.main.SaveDataQuietly();
  if (step.washedOff && step.player) step.player->PlayGetMudEffect(0.1f);
}

}  // namespace washday::bench
