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

void SavedProgress::WriteTo(engine::KvStore& store) const {
  VisitSavedFields([&store](const std::string& key, const auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) store.SetFloat(key, value);
    else store.SetInt(key, value);
  });
}

}  // namespace washday
