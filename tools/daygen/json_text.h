#pragma once
// Scene files as people read them: two-space indentation, with any object or
// list that fits on one line written on one line, the way the hand-written
// prefabs are.
#include <nlohmann/json.hpp>
#include <string>

namespace daygen {

class JsonText {
 public:
  static constexpr size_t kLineWidth = 110;

  static std::string Pretty(const nlohmann::ordered_json& value);

 private:
  static void Write(const nlohmann::ordered_json& value, size_t depth, std::string& out);
  // The value on one line, with a space after each comma and colon.
  static std::string Inline(const nlohmann::ordered_json& value);
};

}  // namespace daygen
