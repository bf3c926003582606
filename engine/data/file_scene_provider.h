#pragma once
// Scenes from the assets folder: the scene "game" is assets/scenes/game.json.
#include "engine/core/scene_manager.h"

namespace engine {

class FileSceneProvider : public SceneProvider {
 public:
  std::shared_ptr<const void> Prepare(const std::string& name) override;
  void Instantiate(World& world, const std::shared_ptr<const void>& prepared) override;
};

// Uses scene files for the world's scenes and releases unused assets after loads.
void UseSceneFiles(World& world);

}  // namespace engine
