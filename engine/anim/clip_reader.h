#pragma once
// Clip files. A clip is assets/anim/<name>.json:
//   { "length": 0.5, "wrap": "once" | "loop" | "clampForever",
//     "curves": [ { "path": "mesh", "property": "localScale.x",
//                   "interpolation": "linear" | "smooth" | "step", "tangents": "auto" | "flat",
//                   "keys": [[0, 1], {"time": 0.5, "value": 0, "in": 0, "out": 0}] } ],
//     "events": [ { "time": 0.5, "method": "OnShown", "arg": 1 } ] }
// See engine/anim/README.md for every key.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_clip.h"

namespace engine {

// Parses the text of a clip file; throws LoadError naming the file and the entry.
AnimationClip ParseClip(std::string_view text, const std::string& name, const std::string& file);
// The clip of a name, read once from assets/anim/<name>.json and then shared; throws LoadError.
std::shared_ptr<const AnimationClip> LoadClip(const std::string& name);

}  // namespace engine
