/*
 * Reads the kinds of place from JSON into plain structs and looks them up by name. Values are
 * checked while reading, so PlaceBuilder can calculate with them without testing again. The light
 * and the backdrop are optional, and a style without them leaves those fields empty.
 */
#include "tools/daygen/place_styles.h"

#include "tools/daygen/json_file.h"
#include "tools/daygen/json_member.h"

namespace daygen {
namespace {

BackdropStyle ReadBackdrop(const JsonMember& backdrop) {
  BackdropStyle read;
  for (const JsonMember& color : backdrop["colors"].Elements()) read.colors.push_back(color.Text());
  for (const JsonMember& height : backdrop["heights"].Elements()) read.heights.push_back(height.Number());
  // PlaceBuilder picks from both lists by remainder of their size, so neither may be empty.
  if (read.colors.empty() || read.heights.empty()) backdrop.Fail("needs at least one colour and one height");
  read.width = backdrop["width"].Number();
  read.depth = backdrop["depth"].Number();
  // The width is also the step of the loop that lines up the houses; at zero it would never
  // finish.
  if (read.width <= 0.0 || read.depth <= 0.0) backdrop.Fail("needs a positive width and depth");
  return read;
}

LightStyle ReadLight(const JsonMember& light) {
  LightStyle read{light["sun"].Text(), light["intensity"].Number(), light["sky"].Text(), light["ground"].Text()};
  if (read.intensity < 0.0) light.Fail("needs an intensity of 0 or more");
  return read;
}

PlaceStyle ReadStyle(const JsonMember& style) {
  PlaceStyle read;
  if (style.Has("light")) read.light = ReadLight(style["light"]);
  read.ground = style["ground"].Text();
  read.surroundings = style["surroundings"].Text();
  // Kept as a member so that a bad size is reported under the wall's own path.
  const JsonMember wall = style["wall"];
  read.wall = {wall["color"].Text(), wall["height"].Number(), wall["thickness"].Number()};
  if (read.wall.height <= 0.0 || read.wall.thickness <= 0.0) wall.Fail("needs a positive height and thickness");
  if (style.Has("backdrop")) read.backdrop = ReadBackdrop(style["backdrop"]);
  return read;
}

}  // namespace

PlaceStyles PlaceStyles::Load(const std::filesystem::path& file) {
  return FromJson(JsonFile::Read(file), file.filename().string());
}

PlaceStyles PlaceStyles::FromJson(const nlohmann::ordered_json& json, const std::string& source) {
  const JsonMember root(json, source);
  PlaceStyles styles;
  // Keys leaves out "about", which would otherwise be read as a place and fail for want of a
  // ground.
  for (const std::string& place : root.Keys()) styles.styles_[place] = ReadStyle(root[place]);
  return styles;
}

// The pointer leads into this object and must not outlive it; null means an unknown place, which
// LayoutCheck reports.
const PlaceStyle* PlaceStyles::Find(const std::string& place) const {
  const auto found = styles_.find(place);
  return found == styles_.end() ? nullptr : &found->second;
}

}  // namespace daygen
