// The carry stations of GameCode: releasing the carts once a second, the zone the
// player stands in, loading a waiting cart from the tank, and a cart unloading into
// its dust box.
#include "engine/core/log.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/player/myself_code.h"
#include "game/stations/carry_code.h"
#include "game/stations/dust_box_code.h"

namespace washday {
namespace {

CarryCode* CartOf(const engine::ObjectRef& station) { return station ? station->GetComponent<CarryCode>() : nullptr; }

bool IsSlot(int index) { return index >= 0 && index < GameCode::STATION_MAX; }

}  // namespace

void GameCode::ReleaseCarries() {
  for (int i = 0; i < STATION_MAX; ++i) {
    CarryCode* cart = CartOf(objectCarry[static_cast<size_t>(i)]);
    if (!cart) continue;
    main().data_carry[static_cast<size_t>(i)] = 1;  // saved by the next SaveData
    if (cart->CheckStatus() == CarryCode::STATUS_CLOSE) cart->SetStatus(CarryCode::STATUS_WAIT);
  }
}

void GameCode::HitCarry(int flag, int index) {
  if (!mainCode) return;  // a walk-out reported while the world is taken down
  MainCode& m = main();
  if (!IsSlot(index) || m.data_carry[static_cast<size_t>(index)] == 0) return;
  in_carry_zone_index = flag == 1 ? index : -1;
  if (flag != 1) return;
  // Entering a released station's zone can take the tutorial two steps on at once.
  if (m.data_tuto == 5 && CheckTuto(5)) {
    m.data_tuto = 6;
    UpdateTuto();
  }
  if (m.data_tuto == 6 && CheckTuto(6)) {
    m.data_tuto = 7;
    UpdateTuto();
  }
}

void GameCode::CheckStartCarry() {
  MainCode& m = main();
  if (in_carry_zone_index == -1 || m.data_weight == 0.0f || !IsSlot(in_carry_zone_index)) return;
  const engine::ObjectRef& station = objectCarry[static_cast<size_t>(in_carry_zone_index)];
  CarryCode* cart = CartOf(station);
  if (!cart || cart->CheckStatus() != CarryCode::STATUS_WAIT) return;
  carry_index = in_carry_zone_index;
  cart->SetWeight(m.data_weight);
  cart->SetStatus(CarryCode::STATUS_PUT_IN);
  m.data_weight = 0.0f;
  m.SaveData();
  if (MyselfCode* player = PlayerOf(*this)) {
    player->UpdatePump(m.data_weight);
    player->SetLookMode(1, station.get());
    player->BackOpenToClose();
  }
}

void GameCode::FinishCarry(int index, int finish_index) {
  CarryCode* cart = IsSlot(index) ? CartOf(objectCarry[static_cast<size_t>(index)]) : nullptr;
  engine::Object* boxObject = IsSlot(finish_index) ? objectDustBox[static_cast<size_t>(finish_index)].get() : nullptr;
  DustBoxCode* box = boxObject ? boxObject->GetComponent<DustBoxCode>() : nullptr;
  if (!cart || !box) {
    engine::Log::Warning("cart " + std::to_string(index) + " has no dust box in slot " + std::to_string(finish_index) +
                         ": its mud is lost");
    if (cart) cart->SetWeight(0.0f);
    return;
  }
  carry_index = index;
  dust_box_index = finish_index;
  box->AddWeight(cart->weight);
  MainCode& m = main();
  m.data_dust_box_weight[static_cast<size_t>(finish_index)] = box->weight;
  cart->SetWeight(0.0f);
  m.SaveData();
  engine::Log::Info("cart " + std::to_string(index) + " unloaded into dust box " + std::to_string(finish_index));
}

}  // namespace washday
