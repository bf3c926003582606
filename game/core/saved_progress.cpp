/*
 * Moves the saved fields between the record and the key-value store. Reading looks each one up by
 * its key, while writing goes through the cached slots_.
 */
#include "game/core/saved_progress.h"

#include <type_traits>

#include "engine/platform/kv_store.h"

namespace washday {

void SavedProgress::ReadFrom(const engine::KvStore& store) {
  VisitSavedFields([&store](const std::string& key, auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) value = store.GetFloat(key);
    else value = store.GetInt(key);
  });
}

void SavedProgress::WriteTo(engine::KvStore& store) {
  if (slots_.empty() || !store.SlotValid(slots_.front())) FindSlots(store);
  auto slot = slots_.begin();
  auto write = [&store, &slot](const char*, int, const auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) store.SetFloat(*slot++, value);
    else store.SetInt(*slot++, value);
  };
  // Slots are matched to fields by position alone, so this walk must visit them in the order
  // FindSlots did; both end up in Visit.
  Visit(std::as_const(*this), write);
}

// All slots are found together, so the first one tells whether they are still valid.
void SavedProgress::FindSlots(engine::KvStore& store) {
  // Emptied first, or stale slots would stay at the front and shift the positions.
  slots_.clear();
  VisitSavedFields([this, &store](const std::string& key, const auto&) { slots_.push_back(store.SlotOf(key)); });
}

}  // namespace washday
