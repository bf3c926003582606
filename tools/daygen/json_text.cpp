/*
 * Lays out JSON by trying each value on one line and splitting it over several when it is too
 * long. Write recurses into the members of a split value, which get the same test one level
 * deeper, and Inline supplies the one-line form that is both measured and written.
 */
#include "tools/daygen/json_text.h"

namespace daygen {

std::string JsonText::Pretty(const nlohmann::ordered_json& value) {
  std::string out;
  Write(value, 0, out);
  out += '\n';
  return out;
}

std::string JsonText::Inline(const nlohmann::ordered_json& value) {
  std::string out;
  if (value.is_object() && !value.empty()) {
    for (const auto& [key, member] : value.items()) {
      // An empty out marks the first member, which gets the opening brace instead of a comma.
      // Dumping the key as JSON adds its quotes and escapes.
      out += (out.empty() ? "{" : ", ") + nlohmann::ordered_json(key).dump() + ": " + Inline(member);
    }
    return out + "}";
  }
  if (value.is_array() && !value.empty()) {
    for (const auto& item : value) out += (out.empty() ? "[" : ", ") + Inline(item);
    return out + "]";
  }
  return value.dump();
}

void JsonText::Write(const nlohmann::ordered_json& value, size_t depth, std::string& out) {
  const std::string oneLine = Inline(value);
  // Indentation counts towards the width: at depth 2, a value of 106 characters still fits in 110,
  // one of 107 is split. Numbers, texts and other plain values cannot be split and stay whole.
  if (!value.is_structured() || depth * 2 + oneLine.size() <= kLineWidth) {
    out += oneLine;
    return;
  }
  const std::string inner((depth + 1) * 2, ' ');
  const bool object = value.is_object();
  out += object ? "{\n" : "[\n";
  size_t written = 0;
  // For a list, items() gives the index as the key, which is not written.
  for (const auto& [key, member] : value.items()) {
    out += inner;
    if (object) out += nlohmann::ordered_json(key).dump() + ": ";
    Write(member, depth + 1, out);
    out += ++written < value.size() ? ",\n" : "\n";
  }
  out += std::string(depth * 2, ' ') + (object ? "}" : "]");
}

}  // namespace daygen
