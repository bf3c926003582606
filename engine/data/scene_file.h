#pragma once
// Reading scene and prefab files (JSON) into checked templates.
//
// A scene file is {"objects": [object, ...]}; a prefab file is one object. An object is
// {"name", "active", "layer", "tag", "position", "rotation", "scale", "components": [...],
// "children": [...]} or {"prefab": "name", ...} for an instance of a prefab whose values
// the other keys override. A component is {"type": "Name", "enabled": true, <field>: value}.
#include <string>

#include "engine/data/object_template.h"

namespace engine {

// Parses a file's text; throws LoadError naming the file, object and field on any problem.
FileTemplate ParseSceneText(const std::string& text, const std::string& fileName, bool prefab);
// Reads and parses a file of the assets folder ("scenes/game.json", "prefabs/Drop.json").
FileTemplate ReadSceneFile(const std::string& assetName, bool prefab);

}  // namespace engine
