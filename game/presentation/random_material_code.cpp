#include "game/presentation/random_material_code.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/kv_store_system.h"
#include "engine/platform/random.h"
#include "engine/render/material_codec.h"

namespace washday {
namespace {

engine::Random& Dice() {
  static engine::Random dice;
  return dice;
}

}  // namespace

void RandomMaterialCode::Describe(engine::Fields<RandomMaterialCode>& fields) {
  fields.Field("_materials", &RandomMaterialCode::_materials).Method("Lottery", &RandomMaterialCode::Lottery);
}

void RandomMaterialCode::Awake() {
  engine::KvStore& store = engine::KvStoreSystem::Store();
  if (!store.HasKey(SavePrefsKey)) {
    Lottery();
    return;
  }
  if (std::optional<std::vector<int>> order = ReadOrder(store.GetString(SavePrefsKey))) {
    _order = std::move(*order);
  } else {
    engine::Log::Warning("the stored dirt colours are unreadable; drawing new ones");
    Lottery();
  }
}

// A stored order is used only when it is a list of material numbers; anything else (no
// JSON, other types, negative or huge numbers) would leave the dirt without colours for
// good. A number past the pool gives no colour for its kind (GetMaterial).
std::optional<std::vector<int>> RandomMaterialCode::ReadOrder(const std::string& text) const {
  const auto stored = nlohmann::json::parse(text, nullptr, false);
  if (!stored.is_object() || !stored.contains("Order") || !stored["Order"].is_array()) return std::nullopt;
  std::vector<int> order;
  for (const nlohmann::json& entry : stored["Order"]) {
    if (!entry.is_number_integer()) return std::nullopt;
    const auto slot = entry.get<long long>();
    if (slot < 0 || slot > INT32_MAX) return std::nullopt;
    order.push_back(static_cast<int>(slot));
  }
  if (order.empty()) return std::nullopt;
  return order;
}

void RandomMaterialCode::Lottery() {
  _order = GetUniqueRandomNumbersInRange(0, static_cast<int>(_materials.size()) - 1, 3);
  const nlohmann::json stored = {{"Order", _order}};
  engine::KvStoreSystem::Store().SetString(SavePrefsKey, stored.dump());
}

std::shared_ptr<engine::Material> RandomMaterialCode::GetMaterial(int index) const {
  if (_order.empty()) return nullptr;
  const int count = static_cast<int>(_order.size());
  const int slot = _order[static_cast<size_t>(((index % count) + count) % count)];
  // A stored order may name a material the pool no longer has: no colour then.
  if (slot < 0 || slot >= static_cast<int>(_materials.size())) return nullptr;
  return _materials[static_cast<size_t>(slot)];
}

std::vector<int> RandomMaterialCode::GetUniqueRandomNumbersInRange(int start, int end, int count) {
  if (end - start + 1 < count) {
    throw std::invalid_argument("Range is too small to get the requested number of unique random numbers");
  }
  std::vector<int> pool;
  for (int n = start; n <= end; ++n) pool.push_back(n);
  std::vector<int> result;
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(Dice().Range(0, static_cast<int>(pool.size())));
    result.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<long>(at));
  }
  return result;
}

}  // namespace washday
