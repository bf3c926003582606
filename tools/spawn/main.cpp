// spawn: covers an object of a scene file with dirt pieces, replacing its children.
//   spawn scatter --scene assets/scenes/bake_0.json --target Ground --prefab dirt/bush_mud_s --count 200 --height 0.1
//       copies of one template at random in the target's sphere or capsule collider, or over its renderer box
//   spawn grid --scene assets/scenes/bake_0.json --target Ground --prefabs dirt/bush_mud_s,dirt/bush_moss_m --distance
//   0.8
//       a grid over the target's renderer box, each piece a template picked at random
#include <iostream>

#include "tools/spawn/scene_spawn.h"
#include "tools/spawn/spawn_error.h"

int main(int argc, char** argv) {
  try {
    const spawn::SpawnRequest request = spawn::SpawnRequest::FromArguments({argv + 1, argv + argc});
    const int pieces = spawn::SceneSpawn::Run(request);
    std::cout << "spawn: wrote " << request.scene.string() << " (" << pieces << " pieces under \"" << request.target
              << "\")\n";
  } catch (const spawn::SpawnError& error) {
    std::cerr << "spawn: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
