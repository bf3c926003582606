/*
 * Sets up a material and resolves shader properties by name, giving the renderer's own values
 * precedence.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(const Color& color, ShaderKind shader) : shader_(shader) { SetColor(color); }

std::optional<glm::vec4> FindProperty(const Material& material, const MaterialPropertyBlock* block,
                                      std::string_view name) {
  // A name missing from the block falls through to the material.
  if (block) {
    if (auto value = block->Find(name)) return value;
  }
  return material.Find(name);
}

}  // namespace engine
