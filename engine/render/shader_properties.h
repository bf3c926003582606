#pragma once
// Named values a shader reads ("_Color", "_FillAmount"), as a material carries
// them or as one renderer overrides them. Floats are kept as (value, 0, 0, 0).
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

class ShaderProperties {
 public:
  void SetFloat(const std::string& name, float value) { values_[name] = {value, 0.0f, 0.0f, 0.0f}; }
  void SetColor(const std::string& name, const Color& value) { values_[name] = value.ToVec4(); }
  void SetVector(const std::string& name, const glm::vec4& value) { values_[name] = value; }

  // The stored value, or fallback when the name was never set.
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
  glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
  std::optional<glm::vec4> Find(std::string_view name) const;

  bool empty() const { return values_.empty(); }
  void Clear() { values_.clear(); }
  const std::map<std::string, glm::vec4, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, glm::vec4, std::less<>> values_;
};

}  // namespace engine
