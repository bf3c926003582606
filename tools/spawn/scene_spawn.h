#pragma once
// Runs a dirt spawner on an object of a scene file: the scene is built in a world
// of its own so the target's colliders, renderer and world pose are the engine's,
// and the pieces made there are written back as the target's children, each a
// prefab instance at its local pose.
#include <nlohmann/json.hpp>
#include <string>

#include "tools/spawn/spawn_request.h"

namespace spawn {

class SceneSpawn {
 public:
  // Spawns into the request's scene file and writes it back; returns how many pieces it holds now.
  // Throws SpawnError, leaving the file as it was.
  static int Run(const SpawnRequest& request);
  // The scene with the target's children replaced by the new pieces; sceneName is for messages.
  static nlohmann::ordered_json Spawned(const SpawnRequest& request, const std::string& sceneText,
                                        const std::string& sceneName);
};

}  // namespace spawn
