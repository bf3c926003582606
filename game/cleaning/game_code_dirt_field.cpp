// The dirt field of GameCode: building the day's patches from its layout and the
// bush-status bytes, their looks by the washer's power, and the clean share. The
// washing step is in game_code_washing.cpp.
#include "engine/core/log.h"
#include "engine/data/load_error.h"
#include "engine/render/material_codec.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_text.h"
#include "game/cleaning/day_layout.h"
#include "game/cleaning/kind_values.h"
#include "game/cleaning/wash_marks_code.h"
#include "game/cleaning/washed_count_match.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/random_material_code.h"

namespace washday {
namespace {

constexpr int kRandomLooksAfterDay = 20;

// The patch templates of one build, each read once; nullptr for a kind without one.
class BushTemplates {
 public:
  explicit BushTemplates(const std::vector<engine::PrefabRef>& prefabs) : prefabs_(prefabs), files_(prefabs.size()) {}

  const engine::FileTemplate* Of(int type) {
    if (type < 0 || type >= static_cast<int>(prefabs_.size())) return nullptr;
    const auto i = static_cast<size_t>(type);
    if (!files_[i] && prefabs_[i]) {
      try {
        files_[i] = engine::LoadPrefab(prefabs_[i].name);
      } catch (const engine::LoadError& e) {
        engine::Log::Error(std::string("dirt patch template: ") + e.what());
        prefabs_[i] = {};  // tried once
      }
    }
    return files_[i].get();
  }

 private:
  std::vector<engine::PrefabRef> prefabs_;
  std::vector<std::shared_ptr<const engine::FileTemplate>> files_;
};

// A patch just created: its root and the renderer of its "mesh" child, which carries its look.
struct NewBush {
  engine::Object* root;
  engine::MeshRenderer* look;
};

// Creates one patch as a root object: the root stands at the record's position, its
// "mesh" child takes the record's world rotation and local scale.
NewBush InstantiateBush(engine::World& world, const engine::FileTemplate& file, const DayLayout::Record& record) {
  const engine::WorldPose pose{record.position, file.roots.front().rotation};
  engine::Object* root = engine::Instantiate(world, file, nullptr, &pose).front();
  engine::Object* mesh = root->FindChild("mesh");
  if (!mesh) return {root, nullptr};
  mesh->transform().SetRotation(record.rotation);
  mesh->transform().SetLocalScale(record.scale);
  return {root, mesh->GetComponent<engine::MeshRenderer>()};
}

// The slots whose patch can be built; kinds without a template are left out with one line.
std::bitset<DirtField::SLOT_MAX> PlaceablePatches(const DayLayout& layout, BushTemplates& templates, int row) {
  std::bitset<DirtField::SLOT_MAX> patches;
  int unplaceable = 0;
  for (int slot = 0; slot < DirtField::SLOT_MAX; ++slot) {
    const int type = layout.Type(slot);
    if (type == DayLayout::EMPTY_TYPE) continue;
    if (templates.Of(type)) patches.set(static_cast<size_t>(slot));
    else ++unplaceable;
  }
  if (unplaceable > 0) {
    engine::Log::Error(DayLayout::ResourceName(row) + ": " + std::to_string(unplaceable) +
                       " patches of kinds without a template are left out");
  }
  return patches;
}

// A lagging or rebuilt status block is set to the saved count of washed patches, so no
// patch comes back to be washed and paid twice and none is hidden that the day needs.
void MatchCellsToSavedCount(MainCode& m, const std::bitset<DirtField::SLOT_MAX>& patches) {
  const int changed = MatchWashedCount(patches, m.data_bush_status, m.data_sticked);
  if (changed == 0) return;
  engine::Log::Warning("bush statuses disagreed with the " + std::to_string(m.data_sticked) +
                       " washed patches saved; " + std::to_string(changed) + " cells set to match");
  m.SaveBushData();
}

}  // namespace

void GameCode::DescribeDirtField(engine::Fields<GameCode>& fields) {
  fields.Field("prefabBush", &GameCode::prefabBush)
      .Field("materialBushGray", &GameCode::materialBushGray)
      .Field("materialBushAnd", &GameCode::materialBushAnd)
      .Field("objectMyselfStickPoint", &GameCode::objectMyselfStickPoint)
      .Field("objectUIFullBase", &GameCode::objectUIFullBase)
      .Field("debugText", &GameCode::debugText)
      .Field("washMarks", &GameCode::washMarks);
}

void GameCode::CreateBushs() {
  // A second build replaces the first one's patches.
  for (const engine::ObjectRef& bush : bushs.objectBush) {
    if (bush) world().Destroy(*bush);
  }
  bushs.Clear();
  total_bush_count = 0;
  MainCode& m = main();
  const std::optional<DayLayout> layout = DayLayout::Load(m.data_day_index);
  if (!layout) return;
  BushTemplates templates(prefabBush);
  const std::bitset<DirtField::SLOT_MAX> patches = PlaceablePatches(*layout, templates, m.data_day_index);
  MatchCellsToSavedCount(m, patches);
  for (int slot = 0; slot < DirtField::SLOT_MAX; ++slot) {
    if (!patches[static_cast<size_t>(slot)]) continue;
    const int type = layout->Type(slot);
    if (m.data_bush_status[static_cast<size_t>(slot)] == 1) {
      const NewBush bush = InstantiateBush(world(), *templates.Of(type), layout->At(slot));
      bushs.Place(slot, *bush.root, bush.look, type, STATUS_BUSH_ACTIVE);
    } else if (washMarks) {
      // A patch washed before the app restarted left its ground clean.
      const DayLayout::Record& record = layout->At(slot);
      washMarks->Clean(record.position, record.scale);
    }
  }
  total_bush_count = static_cast<int>(patches.count());  // washed patches count too: the share carries on
}

void GameCode::SetActiveBushs() {
  const DataCode& d = data();
  const int power = d.getDataPlayer0_Power(main().data_power_level_index);
  const bool randomLooks = Day() > kRandomLooksAfterDay && randomMaterial;
  KindValues<int> needs(d, &DataCode::getDataBushs_PlayerPower);
  for (int slot = 0; slot < DirtField::SLOT_MAX; ++slot) {
    const auto i = static_cast<size_t>(slot);
    if (bushs.bush_on[i] != 1) continue;
    const int type = bushs.bush_type[i];
    const bool washable = power >= needs.Of(type);
    bushs.bush_status[i] = washable ? STATUS_BUSH_ACTIVE : STATUS_BUSH_NON_ACTIVE;
    std::shared_ptr<engine::Material> look = materialBushGray;
    if (washable) {
      const bool inList = static_cast<size_t>(type) < materialBushAnd.size();
      look = randomLooks ? randomMaterial->GetMaterial(type)
                         : (inList ? materialBushAnd[static_cast<size_t>(type)] : nullptr);
    }
    // Only material slot 0 carries the look; a missing look keeps the template's own.
    engine::MeshRenderer* renderer = bushs.bushMesh[i].get();
    if (renderer && look) renderer->SetMaterial(std::move(look), 0);
  }
}

float GameCode::CheckFinishPercent() const {
  // A day whose layout holds no patch has no dirt left to wash: its dirt mission is met,
  // so a missing layout never locks the player in the day.
  if (total_bush_count <= 0) return 100.0f;
  return static_cast<float>(main().data_sticked) / static_cast<float>(total_bush_count) * 100.0f;
}

}  // namespace washday
