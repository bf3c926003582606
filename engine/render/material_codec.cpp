/*
 * Turns JSON into materials, either from an inline object or from a named file that goes through
 * the asset cache. Both routes end in ParseMaterial, which checks the keys, starts from a default
 * material and overwrites only what the object gives. Problems are reported through the
 * LoadLocation, so that the error points at the field or file being read.
 */
#include "engine/render/material_codec.h"

#include <set>

#include "engine/data/asset_cache.h"
#include "engine/platform/files.h"
#include "engine/render/texture_loader.h"

namespace engine {
namespace {

const std::set<std::string, std::less<>> kMaterialKeys{"color", "texture", "shader", "transparent", "properties"};

ShaderKind ParseShader(const Json& j, const LoadLocation& where) {
  const std::string name = FieldCodec<std::string>::Parse(j, where);
  if (name == "lit") return ShaderKind::Lit;
  if (name == "unlit") return ShaderKind::Unlit;
  if (name == "ring") return ShaderKind::Ring;
  if (name == "decal") return ShaderKind::Decal;
  where.Fail("\"" + name + "\" is no shader (lit, unlit, ring, decal)");
}

// The JSON type picks the kind of property: a number becomes a float, a string a colour, and an
// array a vector.
void ParseProperty(Material& material, const std::string& name, const Json& j, const LoadLocation& where) {
  if (j.is_number()) return material.SetFloat(name, j.get<float>());
  if (j.is_string()) return material.SetColor(name, FieldCodec<Color>::Parse(j, where));
  if (!j.is_array() || j.size() < 2 || j.size() > 4)
    where.Fail("property \"" + name + "\" is no number, colour or vector");
  // Components the array leaves out stay zero: [1, 2] becomes (1, 2, 0, 0).
  glm::vec4 value(0.0f);
  for (size_t i = 0; i < j.size(); ++i) value[static_cast<int>(i)] = FieldCodec<float>::Parse(j[i], where);
  material.SetVector(name, value);
}

std::shared_ptr<Material> ReadMaterialFile(const std::string& name) {
  const LoadLocation where{name, "", "", ""};
  const auto text = ReadTextFile(AssetCache::Instance().PathOf(name));
  if (!text) where.Fail("the material file cannot be read");
  // The last argument turns parse exceptions off; bad text gives a discarded value, which is
  // reported below with the file's name.
  const Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded()) where.Fail("the material file is not valid JSON");
  auto material = ParseMaterial(j, where);
  material->SetName(name);
  return material;
}

}  // namespace

std::shared_ptr<Material> ParseMaterial(const Json& j, const LoadLocation& where) {
  if (!j.is_object()) where.Fail("expected a material object or the name of a material file");
  // Unknown keys are refused before anything is applied, so a misspelt key fails to load instead
  // of being silently ignored.
  for (const auto& [key, value] : j.items()) {
    if (!kMaterialKeys.contains(key)) where.Fail("\"" + key + "\" is no material key");
  }
  // Keys left out keep the defaults: white, lit, opaque and without a texture.
  auto material = std::make_shared<Material>();
  if (j.contains("color")) material->SetColor(FieldCodec<Color>::Parse(j["color"], where));
  if (j.contains("shader")) material->SetShader(ParseShader(j["shader"], where));
  if (j.contains("transparent")) material->SetTransparent(FieldCodec<bool>::Parse(j["transparent"], where));
  if (j.contains("texture")) {
    // A texture's load error is raised again at this material's location, so the message leads to
    // the place that names the texture.
    try {
      material->SetTexture(LoadTexture(FieldCodec<std::string>::Parse(j["texture"], where)));
    } catch (const LoadError& e) {
      where.Fail(e.what());
    }
  }
  // Properties are applied after "color", so a "_Color" entry here replaces the colour set above.
  if (j.contains("properties")) {
    if (!j["properties"].is_object()) where.Fail("\"properties\" must be an object");
    for (const auto& [name, value] : j["properties"].items()) ParseProperty(*material, name, value, where);
  }
  return material;
}

// Everyone who loads the same name shares the result, so an edit shows on all its users.
std::shared_ptr<Material> LoadMaterial(const std::string& assetName) {
  // The cache keeps assets const; materials are made non-const and stay editable by design.
  return std::const_pointer_cast<Material>(AssetCache::Instance().Get<Material>(assetName, ReadMaterialFile));
}

std::shared_ptr<Material> FieldCodec<std::shared_ptr<Material>>::Parse(const Json& j, const LoadLocation& where) {
  if (j.is_null()) return nullptr;
  // An inline object is parsed anew on each call, so two equal objects give two separate
  // materials, and neither gets a name.
  if (!j.is_string()) return ParseMaterial(j, where);
  try {
    return LoadMaterial(j.get<std::string>());
  } catch (const LoadError& e) {
    where.Fail(e.what());
  }
}

}  // namespace engine
