/*
 * Loads animation JSON in two steps, file to text and text to object, and turns a failure in
 * either into a LoadError that starts with the asset name. The location helpers extend a copy of
 * the caller's location, so a reader can go down into nested entries while an error still spells
 * out the whole path.
 */
#include "engine/anim/anim_json.h"

#include <algorithm>

#include "engine/data/asset_cache.h"
#include "engine/platform/files.h"

namespace engine {

std::string AnimFile(const std::string& name) { return "anim/" + name + ".json"; }

Json ReadAnimJson(const std::string& assetName) {
  const auto text = ReadTextFile(AssetCache::Instance().PathOf(assetName));
  if (!text) throw LoadError(assetName + ": cannot read the file");
  return ParseAnimJson(*text, assetName);
}

Json ParseAnimJson(std::string_view text, const std::string& file) {
  // The last argument turns exceptions off: bad text comes back as a discarded value, which the
  // next check reports under the file's name.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw LoadError(file + ": not valid JSON");
  if (!json.is_object()) throw LoadError(file + ": expected a JSON object");
  return json;
}

void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, const LoadLocation& where) {
  if (!object.is_object()) where.Fail("expected an object");
  for (const auto& item : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      where.Fail("unknown key \"" + item.key() + "\"");
    }
  }
}

LoadLocation Below(const LoadLocation& where, const std::string& key) {
  LoadLocation below = where;
  // An empty field gets no leading dot, so "curves", then index 2, then "path" builds
  // "curves[2].path".
  below.field = where.field.empty() ? key : where.field + "." + key;
  return below;
}

LoadLocation Below(const LoadLocation& where, size_t index) {
  LoadLocation below = where;
  below.field = where.field + "[" + std::to_string(index) + "]";
  return below;
}

}  // namespace engine
