// Energy items of GameCode: placing the day's items at their put points, booking a
// collected one, and the energy counter.
#include "engine/core/log.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"
#include "game/stations/energy_code.h"

namespace washday {

void GameCode::CreateEnergys() {
  const MainCode& m = main();
  const engine::PrefabRef item = prefabEnergy.empty() ? engine::PrefabRef{} : prefabEnergy.front();
  for (int point = 0; point < EnergyCode::PUT_POINT_MAX; ++point) {
    // The value 0 puts an item at the point; the point's flag says it was collected today.
    if (data().getDataDays_PutEnergyList(m.data_day_index, point) != 0) continue;
    if (m.data_put_energy[static_cast<size_t>(point)] != 0) continue;
    if (!item) {
      engine::Log::Warning("the game scene has no energy template: the day's items are left out");
      return;
    }
    engine::Object& energy = item.Instantiate();
    if (auto* code = energy.GetComponent<EnergyCode>()) code->Init(point, EnergyCode::TYPE_ENERGY_YELLOW_BOLT);
  }
}

void GameCode::HitEnergy(int _type, int _put) {
  GetEnergy(_type, _put);
  MainCode& m = main();
  m.utilityCode->PlayVib(m.data_vib);
  m.soundCode->PlaySE(SoundEffects::CollectEnergy, false);
}

void GameCode::GetEnergy(int _type, int _put) {
  MainCode& m = main();
  m.data_get_energy.at(static_cast<size_t>(_type)) += 1;
  m.data_energy.at(static_cast<size_t>(_type)) += 1;
  m.data_put_energy.at(static_cast<size_t>(_put)) = 1;
  m.SaveData();
  UpdateUIEnergyBase();
  if (objectUIEnergyGetBase) m.utilityCode->SetAnimatorPlay(*objectUIEnergyGetBase, "STATE_IN");
  if (m.data_tuto == 2 && Day() == 1 && m.data_energy[0] > 0) {
    m.data_tuto = 3;
    UpdateTuto();
  }
}

void GameCode::UpdateUIEnergyBase() { SetText(objectUIEnergyBase, "TMP", std::to_string(mainCode->data_energy[0])); }

}  // namespace washday
