#pragma once
// The build settings: keys, ids, hosts and switches read from assets/settings.json,
// with a settings file and single --set values layered over them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
 public:
  // Merges a JSON file over what is there: objects merge member by member, any other
  // value replaces. A missing or broken file is logged and changes nothing.
  bool MergeFile(const std::filesystem::path& file);
  // Merges a JSON object given as text, for the same layering without a file.
  bool MergeText(std::string_view text, std::string_view origin);
  // Sets one dotted key ("ads.sdk_key") from the text of a --set option. A key that
  // already holds text takes the text as it is; any other key takes it as JSON when it
  // reads as JSON (numbers, true, false, quoted text, arrays), else as text.
  void Set(std::string_view key, std::string_view valueText);
  // Splits "key=value" at the first "="; nothing when there is no "=" or no key.
  static std::optional<std::pair<std::string, std::string>> ParseAssignment(std::string_view text);

  // The folder that "{assets}" stands for in text values.
  void SetAssetsRoot(const std::filesystem::path& root) { assetsRoot_ = root.string(); }

  // Typed reads of a dotted key. An absent key gives the default; a value of another
  // type gives the default with a warning. Text values have "{assets}" filled in.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  // True when the key holds any value, an object included.
  bool Has(std::string_view key) const;

 private:
  const nlohmann::json* Find(std::string_view key) const;
  void WarnType(std::string_view key, std::string_view wanted) const;

  nlohmann::json root_ = nlohmann::json::object();
  std::string assetsRoot_;
};

}  // namespace engine
