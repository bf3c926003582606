#include "game/presentation/random_material_code.h"

#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/kv_store_system.h"
#include "engine/render/material_codec.h"

namespace washday {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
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
  const auto stored = nlohmann::json::parse(store.GetString(SavePrefsKey), nullptr, false);
  if (stored.is_object() && stored.contains("Order") && stored["Order"].is_array()) {
    _order = stored["Order"].get<std::vector<int>>();
  } else {
    engine::Log::Warning("the stored dirt colours are unreadable; drawing new ones");
    Lottery();
  }
}

void RandomMaterialCode::Lottery() {
  _order = GetUniqueRandomNumbersInRange(0, static_cast<int>(_materials.size()) - 1, 3);
  const nlohmann::json stored = {{"Order", _order}};
  engine::KvStoreSystem::Store().SetString(SavePrefsKey, stored.dump());
}

std::shared_ptr<engine::Material> RandomMaterialCode::GetMaterial(int index) const {
  if (_order.empty()) return nullptr;
  const int slot = _order[static_cast<size_t>(index % static_cast<int>(_order.size()))];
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
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    const size_t at = pick(Generator());
    result.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<long>(at));
  }
  return result;
}

}  // namespace washday
