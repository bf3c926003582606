// The dust boxes of GameCode: pouring the tank into a box, the drops a box throws,
// and a caught drop turning into money.
#include "engine/core/log.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/player/myself_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"
#include "game/stations/drop_code.h"
#include "game/stations/dust_box_code.h"

namespace washday {
namespace {

// The box of a slot, or nullptr (logged) for a slot the day does not fill.
DustBoxCode* DustBoxAt(const std::array<engine::ObjectRef, GameCode::STATION_MAX>& boxes, int index) {
  engine::Object* box = index >= 0 && index < GameCode::STATION_MAX ? boxes[static_cast<size_t>(index)].get() : nullptr;
  DustBoxCode* code = box ? box->GetComponent<DustBoxCode>() : nullptr;
  if (!code) engine::Log::Warning("no dust box in slot " + std::to_string(index) + ": the tank stays as it is");
  return code;
}

}  // namespace

float GameCode::DustBoxWeight(const engine::ObjectRef& box) const {
  const DustBoxCode* code = box ? box->GetComponent<DustBoxCode>() : nullptr;
  return code ? code->weight : 0.0f;
}

void GameCode::HitDustBox(int index) {
  MainCode& m = main();
  if (m.data_weight == 0.0f) return;
  DustBoxCode* box = DustBoxAt(objectDustBox, index);
  if (!box) return;
  dust_box_index = index;
  box->AddWeight(m.data_weight);
  m.data_dust_box_weight[static_cast<size_t>(index)] = box->weight;
  MyselfCode* player = PlayerOf(*this);
  if (player) {
    player->SetLookMode(1, box->objectDustBox.get());
    player->BackOpenToClose();
  }
  m.data_weight = 0.0f;
  m.SaveData();
  if (player) player->UpdatePump(m.data_weight);
  // The first pours of a new game can take the tutorial two steps on at once.
  if (m.data_tuto == 1 && CheckTuto(1)) {
    m.data_tuto = 2;
    UpdateTuto();
  }
  if (m.data_tuto == 2 && CheckTuto(2)) {
    m.data_tuto = 3;
    UpdateTuto();
  }
}

void GameCode::CreateDrop(int _type, const glm::vec3& _vec, const glm::vec3& _vecTarget, int _index, float _weight) {
  const bool known =
      _type >= 0 && _type < static_cast<int>(prefabDrop.size()) && prefabDrop[static_cast<size_t>(_type)];
  if (known) {
    engine::Object& drop = prefabDrop[static_cast<size_t>(_type)].Instantiate();
    if (auto* code = drop.GetComponent<DropCode>()) code->Init(_vec, _vecTarget);
  } else {
    engine::Log::Warning("no drop template of type " + std::to_string(_type) + ": the drop is lost");
  }
  DustBoxCode* box = DustBoxAt(objectDustBox, _index);
  if (!box) return;
  box->weight = _weight;
  MainCode& m = main();
  m.data_dust_box_weight[static_cast<size_t>(_index)] = _weight;
  m.SaveData();
}

void GameCode::HitDrop(const glm::vec3& vec) {
  CreateMoney(vec);
  MainCode& m = main();
  m.soundCode->PlaySE(SoundEffects::MoneyPickup, true);
  m.utilityCode->PlayVib(m.data_vib);
}

}  // namespace washday
