/*
 * Turns a flat list of items into instanced batches in two passes. Group gives each item a key,
 * opens a batch for each new key and counts its members; Lay then orders the batches by rank and
 * copies the poses and looks into contiguous runs. The draw and shadow builders differ in the key,
 * the rank and whether the material is kept. An item whose key is empty is left out.
 */
#include "engine/render/draw_batches.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

struct BatchKey {
  const void* mesh = nullptr;
  const void* material = nullptr;
  const void* block = nullptr;
  bool operator==(const BatchKey&) const = default;
};

// The factors keep equal pointers in two fields from cancelling out under xor. A collision costs
// only time, as equality compares all three pointers.
struct BatchKeyHash {
  size_t operator()(const BatchKey& key) const {
    const std::hash<const void*> hash;
    return hash(key.mesh) ^ (hash(key.material) * 31) ^ (hash(key.block) * 131);
  }
};

using KeyOf = std::function<std::optional<BatchKey>(const RenderItem&)>;

// Stands in for the material and block of every decal batch.
constexpr char kDecalKey = 0;

// Reads the material, so it must not be null here. A decal puts its texture in the material's
// place, and the address of kDecalKey, which no real block can have, keeps its key apart from
// ordinary ones.
BatchKey DrawKeyOf(const RenderItem& item) {
  if (item.material->shader() == ShaderKind::Decal)
    return {item.mesh.get(), item.material->texture().get(), &kDecalKey};
  return {item.mesh.get(), item.material.get(), item.block};
}

// Places each batch's poses in one run, batches ordered by rank (lower first, stable).
DrawBatches Lay(std::vector<DrawBatch> batches, const std::vector<int>& batchOfItem,
                const std::vector<RenderItem>& items, const std::function<int(const DrawBatch&)>& rank) {
  std::vector<size_t> order(batches.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rank(batches[a]) < rank(batches[b]); });
  DrawBatches out;
  std::vector<uint32_t> cursor(batches.size());
  uint32_t next = 0;
  for (size_t index : order) {
    // The counts must be final before this loop, as they fix where each run starts: batches of 2
    // and 3 items with ranks 1 and 0 start at 3 and 0.
    batches[index].firstInstance = cursor[index] = next;
    next += batches[index].instanceCount;
    out.batches.push_back(batches[index]);
  }
  out.instances.resize(next);
  out.looks.resize(next);
  for (size_t i = 0; i < items.size(); ++i) {
    if (batchOfItem[i] < 0) continue;
    // The cursor moves on with each item taken, so the items of a batch keep their input order,
    // and the pose and look of one item share a slot.
    const uint32_t slot = cursor[static_cast<size_t>(batchOfItem[i])]++;
    out.instances[slot] = items[i].model;
    out.looks[slot] = items[i].look;
  }
  return out;
}

DrawBatches Group(const std::vector<RenderItem>& items, const KeyOf& keyOf, bool keepMaterial,
                  const std::function<int(const DrawBatch&)>& rank) {
  std::unordered_map<BatchKey, int, BatchKeyHash> batchOfKey;
  std::vector<DrawBatch> batches;
  std::vector<int> batchOfItem(items.size(), -1);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto key = keyOf(items[i]);
    if (!key) continue;
    // emplace leaves an existing entry alone, so the number offered, the index of the batch about
    // to be added, counts only for a new key.
    const auto [it, added] = batchOfKey.emplace(*key, static_cast<int>(batches.size()));
    if (added) {
      // A decal batch may span items with different blocks, so it carries none; its material is
      // that of its first item.
      const bool decal = key->block == &kDecalKey;
      batches.push_back({items[i].mesh, keepMaterial ? items[i].material : nullptr,
                         keepMaterial && !decal ? items[i].block : nullptr, 0, 0});
    }
    batchOfItem[i] = it->second;
    ++batches[static_cast<size_t>(it->second)].instanceCount;
  }
  return Lay(std::move(batches), batchOfItem, items, rank);
}

}  // namespace

DrawBatches BuildDrawBatches(const std::vector<RenderItem>& items, const Frustum* frustum) {
  const KeyOf key = [frustum](const RenderItem& item) -> std::optional<BatchKey> {
    if (frustum && !frustum->Intersects(item.center, item.radius)) return std::nullopt;
    return DrawKeyOf(item);
  };
  return Group(items, key, true, [](const DrawBatch& batch) { return batch.material->transparent() ? 1 : 0; });
}

DrawBatches BuildShadowBatches(const std::vector<RenderItem>& items) {
  const KeyOf key = [](const RenderItem& item) -> std::optional<BatchKey> {
    if (!item.castShadows) return std::nullopt;
    return BatchKey{item.mesh.get(), nullptr, nullptr};
  };
  // With a single rank the stable sort leaves the batches in the order of their first items.
  return Group(items, key, false, [](const DrawBatch&) { return 0; });
}

}  // namespace engine
