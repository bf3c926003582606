/*
 * Looks texts up by string_view, without building a string for the key.
 */
#include "engine/platform/string_table.h"

namespace engine {

std::optional<std::string> StringTable::GetEntry(std::string_view key) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

}  // namespace engine
