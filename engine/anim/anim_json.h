#pragma once
// Reading the JSON files of assets/anim/ (clips and animator controllers), with
// errors that name the file and the entry.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/field_codec.h"

namespace engine {

// The asset name of an animation file: "anim/<name>.json".
std::string AnimFile(const std::string& name);
// The parsed JSON object of an asset file; throws LoadError when it cannot be read or parsed.
Json ReadAnimJson(const std::string& assetName);
// Parses text that should hold one JSON object; throws LoadError naming file.
Json ParseAnimJson(std::string_view text, const std::string& file);
// Fails on keys other than the given ones, so that a misspelt key is not silently ignored.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, const LoadLocation& where);
// A location below another one: where.field + "." + key (or "[index]").
LoadLocation Below(const LoadLocation& where, const std::string& key);
LoadLocation Below(const LoadLocation& where, size_t index);

}  // namespace engine
