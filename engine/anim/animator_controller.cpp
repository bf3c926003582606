/*
 * Builds a controller from JSON, given either as text or as a named file that goes through the
 * asset cache. Both ways end in ControllerFromJson, which parses the states in file order, loading
 * each one's clip, and then turns the default state's name into an index. The first fault stops
 * the load with an error that carries its place in the file.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/anim_json.h"
#include "engine/anim/clip_reader.h"
#include "engine/data/asset_cache.h"

namespace engine {
namespace {

std::string ReadString(const Json& j, const char* key, const LoadLocation& where) {
  if (!j.contains(key)) where.Fail(std::string("needs \"") + key + "\"");
  return FieldCodec<std::string>::Parse(j[key], Below(where, key));
}

AnimatorControllerState ParseState(const Json& j, const LoadLocation& where) {
  CheckKeys(j, {"name", "clip", "speed", "loop"}, where);
  AnimatorControllerState state;
  state.name = ReadString(j, "name", where);
  const std::string clipName = ReadString(j, "clip", where);
  try {
    state.clip = LoadClip(clipName);
  } catch (const LoadError& error) {
    // The clip's own error is raised again at this entry, so the message tells which state asked
    // for the clip as well as what went wrong in it.
    Below(where, "clip").Fail(error.what());
  }
  if (j.contains("speed")) state.speed = FieldCodec<float>::Parse(j["speed"], Below(where, "speed"));
  // Without "loop" the clip's wrap mode decides. A clip marked "once" gives false, and the state
  // then holds its last pose through ClampForever.
  state.loop = j.contains("loop") ? FieldCodec<bool>::Parse(j["loop"], Below(where, "loop"))
                                  : state.clip->wrapMode == WrapMode::Loop;
  return state;
}

AnimatorController ControllerFromJson(const Json& json, const std::string& name, const std::string& file) {
  const LoadLocation where{file, "", "", ""};
  CheckKeys(json, {"defaultState", "states"}, where);
  AnimatorController controller;
  controller.name = name;
  const LoadLocation statesAt = Below(where, "states");
  // At least one state is required because defaultState stays 0 when the file names none, and the
  // Animator indexes states with it unchecked.
  if (!json.contains("states") || !json["states"].is_array() || json["states"].empty()) {
    statesAt.Fail("expected an array of at least one state");
  }
  for (size_t i = 0; i < json["states"].size(); ++i) {
    AnimatorControllerState state = ParseState(json["states"][i], Below(statesAt, i));
    // Find returns the first match, so a second state of the same name could never be reached.
    if (controller.Find(state.name)) Below(statesAt, i).Fail("a second state named \"" + state.name + "\"");
    controller.states.push_back(std::move(state));
  }
  if (json.contains("defaultState")) {
    const std::string defaultName = ReadString(json, "defaultState", where);
    const AnimatorControllerState* found = controller.Find(defaultName);
    if (!found) Below(where, "defaultState").Fail("no state \"" + defaultName + "\"");
    // The states lie side by side in the vector, so the pointer difference is the index: 2 for the
    // third state. Unlike a pointer, it stays right if the controller is copied.
    controller.defaultState = static_cast<size_t>(found - controller.states.data());
  }
  return controller;
}

}  // namespace

// The pointer leads into states and holds only while that vector is left unchanged.
const AnimatorControllerState* AnimatorController::Find(std::string_view stateName) const {
  for (const AnimatorControllerState& state : states) {
    if (state.name == stateName) return &state;
  }
  return nullptr;
}

AnimatorController ParseAnimatorController(std::string_view text, const std::string& name, const std::string& file) {
  return ControllerFromJson(ParseAnimJson(text, file), name, file);
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& name) {
  return AssetCache::Instance().Get<AnimatorController>(name, [](const std::string& controllerName) {
    const std::string file = AnimFile(controllerName);
    return std::make_shared<const AnimatorController>(ControllerFromJson(ReadAnimJson(file), controllerName, file));
  });
}

}  // namespace engine
