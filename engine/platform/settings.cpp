/*
 * Keeps one JSON tree, root_, that files and texts are merged into and single keys are set in,
 * later values winning over earlier ones. Dotted keys become JSON pointers, which Find looks up
 * for Set and for the typed getters. "{assets}" is filled in when a text is read, not when it is
 * merged, so SetAssetsRoot may follow the merging but has to come before GetString.
 */
#include "engine/platform/settings.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// "ads.sdk_key" → "/ads/sdk_key", escaping what a JSON pointer treats specially.
nlohmann::json::json_pointer PointerOf(std::string_view key) {
  // The escapes keep a slash or tilde part of a name: "a/b.c~d" becomes "/a~1b/c~0d".
  std::string pointer = "/";
  for (const char c : key) {
    if (c == '.') pointer += '/';
    else if (c == '~') pointer += "~0";
    else if (c == '/') pointer += "~1";
    else pointer += c;
  }
  return nlohmann::json::json_pointer(pointer);
}

void MergeInto(nlohmann::json& target, const nlohmann::json& layer) {
  for (const auto& [name, value] : layer.items()) {
    // A name new to target is added here as null, which is no object, so it takes the layer's
    // value whole.
    nlohmann::json& slot = target[name];
    // Merging {"ads": {"y": 3}} into {"ads": {"x": 1, "y": 2}} keeps x and changes y to 3; arrays
    // are replaced whole, and a null is stored rather than removing the member.
    if (slot.is_object() && value.is_object()) MergeInto(slot, value);
    else slot = value;
  }
}

std::string FillPlaceholders(std::string text, const std::string& assetsRoot) {
  static constexpr std::string_view kAssets = "{assets}";
  // The search goes on behind the inserted text, so a root that itself contains "{assets}" cannot
  // keep the loop running forever.
  for (size_t at = text.find(kAssets); at != std::string::npos; at = text.find(kAssets, at + assetsRoot.size()))
    text.replace(at, kAssets.size(), assetsRoot);
  return text;
}

}  // namespace

bool Settings::MergeFile(const std::filesystem::path& file) {
  const auto text = ReadTextFile(file);
  if (!text) {
    Log::Error("settings: cannot read " + file.string());
    return false;
  }
  return MergeText(*text, file.string());
}

bool Settings::MergeText(std::string_view text, std::string_view origin) {
  // With exceptions off, broken JSON gives a discarded value, which is no object either, so one
  // check catches both cases.
  const nlohmann::json layer = nlohmann::json::parse(text, nullptr, false);
  if (!layer.is_object()) {
    Log::Error("settings: " + std::string(origin) + " is not a JSON object; ignored");
    return false;
  }
  MergeInto(root_, layer);
  return true;
}

void Settings::Set(std::string_view key, std::string_view valueText) {
  if (key.empty()) return;
  // A key that holds text keeps taking text, so an id of digits stays an id.
  const nlohmann::json* existing = Find(key);
  nlohmann::json value =
      existing && existing->is_string() ? nlohmann::json() : nlohmann::json::parse(valueText, nullptr, false);
  // Null means the key holds text or the value is the word "null"; discarded means it is not JSON.
  // All of these are stored as text.
  if (value.is_null() || value.is_discarded()) value = std::string(valueText);
  try {
    // Objects missing along the key are made on the way, so "a.b" can be set before "a" exists.
    root_[PointerOf(key)] = std::move(value);
  } catch (const nlohmann::json::exception&) {
    // "a.b.c" where "a.b" already holds a plain value.
    Log::Warning("settings: cannot set \"" + std::string(key) + "\" inside a value that is not an object");
  }
}

std::optional<std::pair<std::string, std::string>> Settings::ParseAssignment(std::string_view text) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) return std::nullopt;
  // "a=b=c" gives "a" and "b=c", and "a=" gives an empty value.
  return std::pair{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

// The result points into root_, so use it before the next merge or Set.
const nlohmann::json* Settings::Find(std::string_view key) const {
  const auto pointer = PointerOf(key);
  // An empty key would become "/", which names a member with an empty name, so it counts as
  // absent.
  if (key.empty() || !root_.contains(pointer)) return nullptr;
  return &root_.at(pointer);
}

void Settings::WarnType(std::string_view key, std::string_view wanted) const {
  Log::Warning("settings: \"" + std::string(key) + "\" is not " + std::string(wanted) + "; using the default");
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value) return std::string(defaultValue);
  if (!value->is_string()) {
    WarnType(key, "a text");
    return std::string(defaultValue);
  }
  return FillPlaceholders(value->get<std::string>(), assetsRoot_);
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value) return defaultValue;
  // A number written as 2.0 is stored as floating point and is not taken as whole.
  if (!value->is_number_integer()) {
    WarnType(key, "a whole number");
    return defaultValue;
  }
  return value->get<int>();
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value) return defaultValue;
  // Whole numbers pass as well, so 2 reads as 2.0.
  if (!value->is_number()) {
    WarnType(key, "a number");
    return defaultValue;
  }
  return value->get<float>();
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value) return defaultValue;
  if (!value->is_boolean()) {
    WarnType(key, "true or false");
    return defaultValue;
  }
  return value->get<bool>();
}

bool Settings::Has(std::string_view key) const { return Find(key) != nullptr; }

}  // namespace engine
