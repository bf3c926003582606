#pragma once
// One localisation table in one language: texts by key.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StringTable {
 public:
  StringTable() = default;
  StringTable(std::string locale, std::map<std::string, std::string, std::less<>> entries)
      : locale_(std::move(locale)), entries_(std::move(entries)) {}

  // The text of a key, or nothing when the table has no such entry.
  std::optional<std::string> GetEntry(std::string_view key) const;
  const std::string& locale() const { return locale_; }
  size_t size() const { return entries_.size(); }

 private:
  std::string locale_;
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace engine
