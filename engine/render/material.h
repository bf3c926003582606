#pragma once
// The look of a surface: a shader, a colour (the property "_Color"), an optional
// texture and further named properties. Materials are shared: every renderer that
// uses one sees its changes, and renderers sharing mesh and material draw together.
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/render/image.h"
#include "engine/render/material_property_block.h"
#include "engine/render/shader_properties.h"

namespace engine {

// Lit: lambert with ambient light and shadows. Unlit: flat colour. Ring: an unlit
// ring on the mesh's texture square, filled clockwise from the top up to "_FillAmount".
// Decal: a lit stain lying on a surface, mottled by the pattern "_Pattern"; its colour
// and pattern are read per instance, so decals of any look on one mesh draw in one call.
enum class ShaderKind { Lit, Unlit, Ring, Decal };

class Material : public ShaderProperties {
 public:
  explicit Material(const Color& color = Color::White(), ShaderKind shader = ShaderKind::Lit);

  using ShaderProperties::SetColor;
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& color) { SetColor("_Color", color); }

  ShaderKind shader() const { return shader_; }
  void SetShader(ShaderKind shader) { shader_ = shader; }
  // Transparent materials are blended over the opaque scene and do not hide what lies behind.
  bool transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // Multiplied with the colour; nullptr draws the colour alone.
  const std::shared_ptr<const Image>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Image> texture) { texture_ = std::move(texture); }
  // The file it came from, or a name given in code; for log lines.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  ShaderKind shader_;
  bool transparent_ = false;
  std::shared_ptr<const Image> texture_;
  std::string name_;
};

// The value a shader reads for a property: the renderer's block first, then the material.
std::optional<glm::vec4> FindProperty(const Material& material, const MaterialPropertyBlock* block,
                                      std::string_view name);

}  // namespace engine
