/*
 * Turns the JSON of a clip into an AnimationClip, from text or from a named file through the asset
 * cache. ClipFromJson does the work for both: it reads the curves, settles the length from them or
 * from the file, and only then reads the events, which must lie within that length. Each parser
 * takes a LoadLocation, narrowed with Below on the way down, so an error names the entry it came
 * from. The first fault ends the load, and no partly read clip is returned.
 */
#include "engine/anim/clip_reader.h"

#include <algorithm>
#include <array>

#include "engine/anim/anim_json.h"
#include "engine/data/asset_cache.h"

namespace engine {
namespace {

// Looks up a word of the file in a table of names by exact match, so "Loop" is not "loop". A miss
// fails with the table's names listed in order, such as "step, linear, smooth". Fail must not
// return, as no value follows it.
template <class E, size_t N>
E ParseName(const Json& j, const std::array<std::pair<const char*, E>, N>& names, const LoadLocation& where) {
  const std::string text = FieldCodec<std::string>::Parse(j, where);
  for (const auto& [name, value] : names) {
    if (text == name) return value;
  }
  std::string known;
  for (const auto& entry : names) known += std::string(known.empty() ? "" : ", ") + entry.first;
  where.Fail("\"" + text + "\" is not one of " + known);
}

constexpr std::array<std::pair<const char*, WrapMode>, 3> kWrapNames{
    {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"clampForever", WrapMode::ClampForever}}};
constexpr std::array<std::pair<const char*, Interpolation>, 3> kInterpolationNames{
    {{"step", Interpolation::Step}, {"linear", Interpolation::Linear}, {"smooth", Interpolation::Smooth}}};
constexpr std::array<std::pair<const char*, TangentMode>, 2> kTangentNames{
    {{"flat", TangentMode::Flat}, {"auto", TangentMode::Auto}}};

float ParseFloat(const Json& j, const LoadLocation& where) { return FieldCodec<float>::Parse(j, where); }

// A key is [time, value] or {"time", "value", "in", "out"}; slopesGiven tells whether it set its slopes.
Keyframe ParseKey(const Json& j, const LoadLocation& where, bool& slopesGiven) {
  Keyframe key;
  // Cleared first, so the short [time, value] form, which has no room for slopes, reports none.
  slopesGiven = false;
  if (j.is_array()) {
    if (j.size() != 2) where.Fail("a key is [time, value]");
    key.time = ParseFloat(j[0], where);
    key.value = ParseFloat(j[1], where);
    return key;
  }
  CheckKeys(j, {"time", "value", "in", "out"}, where);
  if (!j.contains("time") || !j.contains("value")) where.Fail("a key needs \"time\" and \"value\"");
  key.time = ParseFloat(j["time"], Below(where, "time"));
  key.value = ParseFloat(j["value"], Below(where, "value"));
  // A single flag per key tells whether its slopes were given, so one slope alone could not be
  // recorded: ComputeTangents would either overwrite it or leave the other at 0.
  if (j.contains("in") != j.contains("out")) where.Fail("a key gives both \"in\" and \"out\" or neither");
  if (j.contains("in")) {
    key.inSlope = ParseFloat(j["in"], Below(where, "in"));
    key.outSlope = ParseFloat(j["out"], Below(where, "out"));
    slopesGiven = true;
  }
  return key;
}

// Reads the keys in order and keeps, at the same index, whether each one brought its own slopes.
// The slopes are worked out only once all keys are read, because an automatic slope depends on the
// key after it as well as the one before.
Curve ParseKeys(const Json& j, Interpolation interpolation, TangentMode tangents, const LoadLocation& where) {
  if (!j.is_array() || j.empty()) where.Fail("expected an array of at least one key");
  std::vector<Keyframe> keys;
  std::vector<bool> slopesGiven;
  for (size_t i = 0; i < j.size(); ++i) {
    bool given = false;
    keys.push_back(ParseKey(j[i], Below(where, i), given));
    slopesGiven.push_back(given);
    // Equal times are refused as well as falling ones: Curve::Evaluate divides by the time between
    // two neighbouring keys and finds its segment by binary search.
    if (i > 0 && keys[i].time <= keys[i - 1].time) where.Fail("key times must increase");
  }
  Curve curve(std::move(keys), interpolation);
  // Only smooth curves read slopes, so for the other kinds those given in the file are kept but
  // have no effect.
  if (interpolation == Interpolation::Smooth) curve.ComputeTangents(tangents, slopesGiven);
  return curve;
}

ClipCurve ParseCurve(const Json& j, const LoadLocation& where) {
  CheckKeys(j, {"path", "property", "interpolation", "tangents", "keys"}, where);
  if (!j.contains("property")) where.Fail("a curve needs a \"property\"");
  std::string property = FieldCodec<std::string>::Parse(j["property"], Below(where, "property"));
  if (property.empty()) where.Fail("the property is empty");
  std::string path = j.contains("path") ? FieldCodec<std::string>::Parse(j["path"], Below(where, "path")) : "";
  ClipCurve curve;
  // The binding comes before the interpolation because its channel can overrule what the file asks
  // for.
  curve.binding = MakeBinding(std::move(path), std::move(property));

  Interpolation interpolation = Interpolation::Linear;
  if (j.contains("interpolation"))
    interpolation = ParseName(j["interpolation"], kInterpolationNames, Below(where, "interpolation"));
  // The override follows the parsing, so a misspelt interpolation is still reported for such a
  // curve.
  if (curve.binding.channel == Channel::Active) interpolation = Interpolation::Step;  // on or off, never between
  TangentMode tangents = TangentMode::Auto;
  if (j.contains("tangents")) tangents = ParseName(j["tangents"], kTangentNames, Below(where, "tangents"));
  if (!j.contains("keys")) where.Fail("a curve needs \"keys\"");
  curve.curve = ParseKeys(j["keys"], interpolation, tangents, Below(where, "keys"));
  return curve;
}

EventArg ParseArg(const Json& j, const LoadLocation& where) {
  if (j.is_null()) return std::monostate{};
  if (j.is_boolean()) return j.get<bool>();
  // Integers are tested before numbers in general, since is_number is true for them too. An
  // argument of 2 arrives as an int and 2.0 as a float.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  where.Fail("an event argument is a number, a bool or a string");
}

// The length must be the clip's final one, as the event's time is checked against it.
AnimationEvent ParseEvent(const Json& j, float length, const LoadLocation& where) {
  CheckKeys(j, {"time", "method", "arg"}, where);
  if (!j.contains("time") || !j.contains("method")) where.Fail("an event needs \"time\" and \"method\"");
  AnimationEvent event;
  event.time = ParseFloat(j["time"], Below(where, "time"));
  // Both ends are allowed: in a clip of 0.5 s an event at 0.5 is accepted and one at 0.6 is
  // refused.
  if (event.time < 0.0f || event.time > length) where.Fail("the event lies outside the clip's length");
  event.method = FieldCodec<std::string>::Parse(j["method"], Below(where, "method"));
  if (j.contains("arg")) event.arg = ParseArg(j["arg"], Below(where, "arg"));
  return event;
}

AnimationClip ClipFromJson(const Json& json, const std::string& name, const std::string& file) {
  const LoadLocation where{file, "", "", ""};
  CheckKeys(json, {"length", "wrap", "curves", "events"}, where);
  AnimationClip clip;
  clip.name = name;
  if (json.contains("wrap")) clip.wrapMode = ParseName(json["wrap"], kWrapNames, Below(where, "wrap"));
  // A missing list counts as an empty one, so the loop below does nothing. The conditional yields
  // a temporary, which the reference keeps alive to the end of the function.
  const Json& curves = json.contains("curves") ? json["curves"] : Json::array();
  if (!curves.is_array()) Below(where, "curves").Fail("expected an array");
  for (size_t i = 0; i < curves.size(); ++i) {
    clip.curves.push_back(ParseCurve(curves[i], Below(Below(where, "curves"), i)));
    // The length only grows here, so it covers the latest key whatever the order of the curves.
    clip.length = std::max(clip.length, clip.curves.back().curve.endTime());
  }
  // A length in the file replaces the one found from the keys, whether longer or shorter. With
  // keys ending at 0.5 and a length of 1, the curves hold their last values for the second half.
  if (json.contains("length")) clip.length = ParseFloat(json["length"], Below(where, "length"));
  if (clip.length < 0.0f) Below(where, "length").Fail("the length is negative");
  const Json& events = json.contains("events") ? json["events"] : Json::array();
  if (!events.is_array()) Below(where, "events").Fail("expected an array");
  for (size_t i = 0; i < events.size(); ++i) {
    clip.events.push_back(ParseEvent(events[i], clip.length, Below(Below(where, "events"), i)));
  }
  // The file may list events in any order. The sort is stable, so events at the same time keep the
  // order they have in the file.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return clip;
}

}  // namespace

AnimationClip ParseClip(std::string_view text, const std::string& name, const std::string& file) {
  return ClipFromJson(ParseAnimJson(text, file), name, file);
}

// The cache hands out one clip per name, so states that use the same clip share it; it is const
// because a change would show in all of them.
std::shared_ptr<const AnimationClip> LoadClip(const std::string& name) {
  return AssetCache::Instance().Get<AnimationClip>(name, [](const std::string& clipName) {
    const std::string file = AnimFile(clipName);
    return std::make_shared<const AnimationClip>(ClipFromJson(ReadAnimJson(file), clipName, file));
  });
}

}  // namespace engine
