#pragma once
// Scenes from the assets folder: the scene "game" is assets/scenes/game.json.
#include <future>
#include <map>

#include "engine/core/scene_manager.h"
#include "engine/data/object_template.h"

namespace engine {

class FileSceneProvider : public SceneProvider {
 public:
  ~FileSceneProvider() override;
  std::shared_ptr<const void> Prepare(const std::string& name) override;
  void Instantiate(World& world, const std::shared_ptr<const void>& prepared) override;
  // Reads the scene file on a worker thread. The load waits for that reading if it is not
  // done yet, so what a load sees never depends on how long the worker took.
  void PrepareAhead(const std::string& name) override;

 private:
  std::map<std::string, std::future<std::shared_ptr<const FileTemplate>>> ahead_;
};

// Uses scene files for the world's scenes and releases unused assets after loads.
void UseSceneFiles(World& world);

}  // namespace engine
