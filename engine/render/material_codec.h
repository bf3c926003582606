#pragma once
// Materials in scene, prefab and material files. A material field is either the
// name of a material file ("materials/dirt_green.json", loaded once and shared) or
// an inline object, shared by every instance of the scene or prefab that holds it:
//   {"color": "#RRGGBB", "texture": "textures/x.png", "shader": "lit" | "unlit" | "ring",
//    "transparent": false, "properties": {"_FillAmount": 0.5, "_BackColor": "#223344", "_V": [1, 2, 3, 4]}}
// A property is a number (float), a colour text, or an array of two to four numbers.
#include <memory>
#include <string>

#include "engine/data/field_codec.h"
#include "engine/render/material.h"

namespace engine {

// Reads a material object; throws LoadError at where on any problem.
std::shared_ptr<Material> ParseMaterial(const Json& j, const LoadLocation& where);
// The material file of the assets folder, read once and then shared.
std::shared_ptr<Material> LoadMaterial(const std::string& assetName);

template <>
struct FieldCodec<std::shared_ptr<Material>> : PlainCodec<std::shared_ptr<Material>> {
  static std::shared_ptr<Material> Parse(const Json& j, const LoadLocation& where);
};

}  // namespace engine
