/*
 * Looks up named shader values, stored alike as four floats; the typed getters go through Find,
 * which tells an unset name from a stored zero.
 */
#include "engine/render/shader_properties.h"

namespace engine {

// The map's std::less<> comparator lets find take the string_view without building a std::string.
std::optional<glm::vec4> ShaderProperties::Find(std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

float ShaderProperties::GetFloat(std::string_view name, float fallback) const {
  const auto value = Find(name);
  return value ? value->x : fallback;
}

Color ShaderProperties::GetColor(std::string_view name, const Color& fallback) const {
  const auto value = Find(name);
  return value ? Color{value->x, value->y, value->z, value->w} : fallback;
}

glm::vec4 ShaderProperties::GetVector(std::string_view name, const glm::vec4& fallback) const {
  return Find(name).value_or(fallback);
}

}  // namespace engine
